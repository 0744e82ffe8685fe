// The "Lucky Reward" pop-up: three closed gifts; whichever the player picks,
// a gold amount is drawn by weight from the common table's
// "rewardsProbability" and paid with the reward pop-up, whose closing runs the
// caller's action. A table with nothing to draw grants nothing and leaves the
// pop-up open. A gift pays once, however often the gifts are tapped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/end/LuckyReward.h"
#include "ui/framework/UIBase.h"

namespace play {

class SurpriseRewardUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* HintText = "HintText";
        static constexpr const char* Gifts[] = {"Gift1", "Gift2", "Gift3"};
    };

    std::vector<LuckyReward> luckyRewards;
    std::function<void()> callback;

    static std::shared_ptr<SurpriseRewardUI> Create(std::function<void()> callback);
    void Init(std::function<void()> onClosed);
    void Refresh();
    // Answers the gold paid, 0 when nothing could be drawn.
    int OnClickGift();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "SurpriseRewardUI"; }

private:
    void Attach();

    int languageHandler_ = 0;
    bool paid_ = false;
};

}  // namespace play
