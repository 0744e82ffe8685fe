/*
 * Opens a pop-up of nine localised texts and keeps them in the current language. Init sets the
 * form type and hands over to Redisplay, which builds the root when there is none, then attaches
 * the listeners and fills the texts. A language change runs Refresh again through a handler that
 * holds the pop-up weakly.
 */
#include "lobby/settings/IntroductionUI.h"

#include "core/localization/Localization.h"
#include "engine/base/Log.h"

std::shared_ptr<IntroductionUI> IntroductionUI::Create() {
    // The object must already belong to a shared_ptr when Init runs, because Attach calls
    // shared_from_this.
    auto ui = std::make_shared<IntroductionUI>();
    ui->Init();
    return ui;
}

void IntroductionUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    Redisplay();
}

void IntroductionUI::Redisplay() {
    if (Root() != nullptr) return UIBase::Redisplay();
    CreateAndAttachRoot("IntroductionUI");
    if (Root() == nullptr) {
        engine::LogError("IntroductionUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void IntroductionUI::Attach() {
    std::weak_ptr<IntroductionUI> weak = std::static_pointer_cast<IntroductionUI>(shared_from_this());
    // If the root is rebuilt while the old handler is still registered, one language change would
    // refresh the texts twice without this removal.
    if (subscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    subscribed_ = true;
    AddBtnListener(Paths::CloseBtn, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
}

void IntroductionUI::Refresh() {
    if (Root() == nullptr) return;
    struct Line {
        const char* path;
        const char* key;
        const char* fallback;
    };
    static constexpr Line kLines[] = {
        {Paths::Title, "howtoplay", "HOW TO PLAY"},
        {Paths::PropTitle, "propintroductiontitle", "Prop introduction"},
        {Paths::No, "howtoplayno", "No inflection point"},
        {Paths::An, "howtoplayan", "An inflection point"},
        {Paths::Two, "howtoplaytwo", "Two inflection points"},
        {Paths::Three, "howtoplaythree", "Tree inflection points"},
        {Paths::Shuffle, "propintroductionshuffle", "Use shuffled items to rearrange tiles"},
        {Paths::Exchange, "propintroductionexchange", "Use image change props to change \nthe set of images in the level"},
        {Paths::Hint, "propintroductionhint", "Use the hint props to find two \nmatching tiles"},
    };
    for (const Line& line : kLines) SetText(line.path, Localization::Get(line.key, line.fallback));
}

void IntroductionUI::OnDestroyRoot() {
    if (Root() != nullptr) return;
    if (subscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    // With the flag cleared, a second call does not remove the same handler id again.
    subscribed_ = false;
    UIBase::OnDestroyRoot();
}
