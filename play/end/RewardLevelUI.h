// The offer before a reward level: the photo to be won and a Play button.
// Play makes that photo the level's own, marks the offer shown for this level
// and builds the game screen again with it. On the first reward level (5) a
// tip and, until the step is recorded, a guide finger on Play show as well.
#pragma once

#include <memory>
#include <string>

#include "core/data/Photo.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Sprite;
}

namespace play {

class RewardLevelUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* PlayBtn = "Content/PlayBtn";
        static constexpr const char* PlayIcon = "Content/PlayBtn/Icon";
        static constexpr const char* PlayText = "Content/PlayBtn/Text";
        static constexpr const char* AdBtn = "Content/AdBtn";
        static constexpr const char* GemBtn = "Content/GemBtn";
        static constexpr const char* SkipBtn = "Content/SkipBtn";
        static constexpr const char* PhotoBg = "Content/photo_bg";
        static constexpr const char* Photo = "Content/photo_bg/photo";
        static constexpr const char* TipText = "Content/TipText";
        static constexpr const char* GuideUI = "NewGuideUI";
        static constexpr const char* GuideFinger = "GuideFinger";
    };
    // The level whose offer carries the tip and the guide.
    static constexpr int kGuideLevel = 5;

    int level = 0;
    std::shared_ptr<engine::Sprite> bgSprite;
    PhotoPtr photo;
    engine::NodeRef guideUI;
    engine::NodeRef guideTarget;

    static std::shared_ptr<RewardLevelUI> Create(std::shared_ptr<engine::Sprite> sprite, PhotoPtr photo);
    // Opens the offer and shows the photo's preview once it has loaded.
    static void OpenWithPreview(PhotoPtr photo);
    void Init(std::shared_ptr<engine::Sprite> sprite, PhotoPtr rewardPhoto);
    void Refresh();
    void OnClickPlay();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "RewardLevelUI"; }

private:
    void Attach();
    void CheckGuide();

    int languageHandler_ = 0;
    bool played_ = false;
};

}  // namespace play
