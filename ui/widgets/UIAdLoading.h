// The framework's ad-loading dialog: "Loading..." over a spinner whose fill
// steps by a tenth every 0.1 s while the dialog is active. The game's own
// overlay is AdLoadingUI; this widget sits in templates that want a plain one.
//   { "type": "UIAdLoading", "spinner": "Spinner", "loadingText": "Text" }
// Without the paths it takes the first filled image and the first text below it.
#pragma once

#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pavane::Quillet::UI {

class UIAdLoading : public engine::Cloneable<UIAdLoading> {
public:
    static constexpr float kStepSeconds = 0.1f;

    engine::Handle<engine::Image> Spinner;
    engine::Handle<engine::Text> LoadingText;

    void ActivateADLoadingDialog();
    void DeactivateADLoadingDialog();
    // Through the framework toast (UIToast), for 2 seconds.
    void ShowToast(const std::string& text);

    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnWake() override;

private:
    engine::Routine Spin();

    std::string spinnerPath_;
    std::string textPath_;
};

}  // namespace Pavane::Quillet::UI
