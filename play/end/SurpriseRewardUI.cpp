// The surprise reward pop-up's gifts and its payment.
#include "play/end/SurpriseRewardUI.h"

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace play {

std::shared_ptr<SurpriseRewardUI> SurpriseRewardUI::Create(std::function<void()> callback) {
    auto ui = std::make_shared<SurpriseRewardUI>();
    ui->Init(std::move(callback));
    return ui;
}

void SurpriseRewardUI::Init(std::function<void()> onClosed) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    CreateAndAttachRoot("SurpriseRewardUI");
    callback = std::move(onClosed);
    if (Root() == nullptr) {
        engine::LogError("SurpriseRewardUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void SurpriseRewardUI::Attach() {
    std::weak_ptr<SurpriseRewardUI> weak = std::static_pointer_cast<SurpriseRewardUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    // The table is read once on opening; the tap draws from this list.
    luckyRewards = ReadLuckyRewards(Config::Instance().commonNode());
    // All gifts share one handler that isn't told which was tapped, so the choice has no effect on
    // the draw.
    for (const char* gift : Paths::Gifts) {
        AddBtnListener(gift, [weak] {
            if (auto self = weak.lock()) self->OnClickGift();
        });
    }
}

void SurpriseRewardUI::Refresh() {
    SetText(Paths::TitleText, Localization::Get("luckyreward", "Lucky Reward"));
    SetText(Paths::HintText, Localization::Get("pickyoulevelgift", "Pick you level gift!"));
}

int SurpriseRewardUI::OnClickGift() {
    if (paid_ || Root() == nullptr) return 0;
    // The draw happens on the tap, from the random stream named Rules.
    const int index = DrawLuckyReward(luckyRewards, engine::Random::Rules());
    if (index < 0) {
        engine::LogError("SurpriseRewardUI: \"rewardsProbability\" has nothing to draw");
        return 0;
    }
    // Set after the draw has succeeded: a draw that finds nothing leaves the gifts open for
    // another tap, while a paid one turns later taps into 0.
    paid_ = true;
    const int gold = luckyRewards[index].gold;
    // The caller's action travels with the payment. This class does not run it itself, so closing
    // the pop-up doesn't trigger it.
    SaveModel::AddGold(gold, true, callback);
    // Close may release the last owner, so the object is held until the method returns.
    auto keep = shared_from_this();
    Close();
    return gold;
}

void SurpriseRewardUI::OnDestroyRoot() {
    // The handler is removed by its id before the base class finishes the clean-up.
    Localization::OnChangeLanguage.Remove(languageHandler_);
    UIBase::OnDestroyRoot();
}

}  // namespace play
