// The pop-up that opens when a level's time runs out: five seconds to revive
// the level by a rewarded video, the heart emptying as they pass; otherwise
// the level is lost. The countdown holds while a video is fetched and shown.
// It answers the game screen once, closing itself first: a video that
// succeeds after the player already gave up is ignored, and taps after the
// answer count for nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Image;
}
class TextTimer;

namespace play {

class RebornUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* AdRebornBtn = "AdRebornBtn";
        static constexpr const char* AdRebornText = "AdRebornBtn/Text";
        static constexpr const char* CloseBtn = "CloseBtn";
        static constexpr const char* CloseText = "CloseBtn/Text";
        static constexpr const char* Heart = "+outline/Heart";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* HintText = "HintText";
    };

    std::function<void(const std::string&)> callBack;
    engine::Handle<TextTimer> textTimer;
    engine::Handle<engine::Image> heart;
    bool startTiming = false;
    int totalTime = 5;

    static std::shared_ptr<RebornUI> Create(std::function<void(const std::string&)> cb);
    void Init(std::function<void(const std::string&)> cb);
    void Refresh();
    void OnClickVideo();
    void GiveUp();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "RebornUI"; }

    // Seconds left on the countdown.
    float SecondsLeft() const;
    bool Answered() const { return answered_; }

private:
    void Attach();
    void Answer(const std::string& code);

    int languageHandler_ = 0;
    bool answered_ = false;
    bool videoPending_ = false;
};

}  // namespace play
