// A loading panel with a progress bar, a percentage and a tip: the bar's fill
// is driven from outside, and the panel counts its percentage up to it in
// small steps. Nothing in the game opens it; a template may carry it.
//
// Template fields name the panel's nodes below its own node: "progressLabel"
// (a text), "loadingLabel" (a node with a text), "tipsLabel" (a text) and
// "progressImg" (a filled image).
#pragma once

#include <array>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LoadingUI : public engine::Cloneable<LoadingUI> {
public:
    static constexpr float TIPS_CHANGE_TIME = 2.0f;
    static constexpr std::array<const char*, 3> TIPS = {
        "Tips：Match two more distant blocks to get a higher score.",
        "Tips：Use shuffle props to rearrange blocks.",
        "Tips：In the album, you can download the photos you like.",
    };
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kMaxWait = 0.2f;

    engine::Handle<engine::Text> progressLabel;
    engine::NodeRef loadingLabel;
    engine::Handle<engine::Text> tipsLabel;
    engine::Handle<engine::Image> progressImg;
    float currentProgress = 0;

    void StartLoad();
    void ChangeTip();

    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnWake() override;

private:
    engine::Routine Loading();
    void FindNodes();
    void CountLabel(int from, int to);
    void SetLabel(const std::string& value);

    std::string progressPath_, loadingPath_, tipsPath_, imagePath_;
    engine::RoutineHandle loading_;
};
