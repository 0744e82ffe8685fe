/*
 * Fills a list with one row per language by copying a template row, and redraws the rows when the
 * language changes. A tap is handled in the row, which passes its name to Localization; the change
 * event then comes back to OnChangeLanguage here, which redraws the marks, rewrites the title and
 * broadcasts the change.
 */
#include "lobby/settings/LanguageUI.h"

#include "core/base/Broadcaster.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "lobby/settings/UILanguageItem.h"

LanguageUI::LanguageUI() : _languags(PickerLanguages()) {}

std::shared_ptr<LanguageUI> LanguageUI::Create() {
    auto ui = std::make_shared<LanguageUI>();
    ui->Init();
    return ui;
}

void LanguageUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("LanguageUI");
    if (Root() == nullptr) {
        engine::LogError("LanguageUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void LanguageUI::Attach() {
    std::weak_ptr<LanguageUI> weak = std::static_pointer_cast<LanguageUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string& language) {
        if (auto self = weak.lock()) self->OnChangeLanguage(language);
    });
    subscribed_ = true;
    AddBtnListener(Paths::CloseBtn, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
    engine::Node* row = FindAChild(Paths::RowTemplate);
    engine::Node* holder = FindAChild(Paths::Holder);
    // The close button and the language handler are already attached at this point, so a template
    // without these nodes gives a pop-up that has no rows but still reacts to both.
    if (row == nullptr || holder == nullptr) {
        engine::LogError("LanguageUI: the template lacks its row or its list");
        return;
    }
    items.clear();
    for (const LanguageItem& language : _languags) {
        engine::Node* copy = engine::Instantiate(*row, holder);
        auto* item = copy->AddComponent<UILanguageItem>();
        // Init comes before SetActive so that name and mark are written before the copy is
        // switched on.
        item->Init(language);
        copy->SetActive(true);
        items.emplace_back(copy);
    }
}

void LanguageUI::Refresh() {
    SetText(Paths::TitleText, Localization::Get("settingspopup_language_title", "Language"));
}

void LanguageUI::OnChangeLanguage(const std::string& language) {
    LogUtils::LogRed("====> mLanguage:" + language);
    // Row i belongs to language i, since Attach adds the rows in that order. A row whose node is
    // gone is skipped. Init re-reads the stored preference, so the mark moves only if that was
    // written before this event.
    for (std::size_t i = 0; i < items.size() && i < _languags.size(); ++i) {
        engine::Node* row = items[i].Get();
        auto* item = row ? row->GetComponent<UILanguageItem>() : nullptr;
        if (item) item->Init(_languags[i]);
    }
    Refresh();
    Pavane::Quillet::Base::Broadcaster::Broadcast("language_changed");
}

void LanguageUI::OnDestroyRoot() {
    if (subscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    subscribed_ = false;
    UIBase::OnDestroyRoot();
}
