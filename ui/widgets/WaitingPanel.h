// The waiting panel under the canvas's "Waiting" node: a dimming mask, a
// spinner and a line of text over everything, shown while any request for it
// is open. Requests are counted: two Show calls need two Hide calls (or one
// TrueHide), and the count never goes below 0. The frame after the count
// reaches 0 the panel hides itself and forgets its text.
//
// With the setting Config::displayWaitingPanelDelay above 0, a first Show
// that asks for the delay shows only the text at once; the mask and spinner
// follow when the delay has passed, so short waits do not flash.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WaitingPanel : public engine::Cloneable<WaitingPanel> {
public:
    int reference = 0;
    engine::Handle<engine::Image> waitingBg;
    engine::NodeRef loadingImg;
    engine::Handle<engine::Image> loadingImageComp;
    engine::Handle<engine::Image> loadingImageCompInside;
    std::string contentText;
    engine::Handle<engine::Text> contentLabel;
    // Clock ticks (100 ns) from which the mask and spinner show; -1 = at once.
    std::int64_t showTime = -1;
    engine::NodeRef loadingImgGroup;

    // Finds "ImageMask", "ImageLoading", "TextContent" and "ImageLoadingGroup" and shows them.
    void Init();
    void Show(const std::string& content, bool showLogoBg, bool needDelayShow);
    void Hide();
    void TrueHide();
    void SetConent(const std::string& content) { contentText = content; }
    bool Inited() const { return _inited; }

    // The engine's clock in ticks, the time base of `showTime`.
    static std::int64_t NowTicks();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool _inited = false;
};
