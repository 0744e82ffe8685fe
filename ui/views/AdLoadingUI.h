// The overlay shown while a rewarded video is fetched: a filling spinner and
// "Loading" with one to three dots, on the Front layer. The ads hub closes it
// (CLOSE on ADLOADING_UI); creating one first closes the one already open.
#pragma once

#include <memory>

#include "core/base/MessageCenter.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

class AdLoadingUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Template = "AdLoadingUI";
        static constexpr const char* Spinner = "ImageCenter/Image";
        static constexpr const char* Content = "ImageCenter/Content";
    };
    engine::Handle<engine::Image> spinner;
    engine::Handle<engine::Text> content;
    engine::RoutineHandle animTask;
    int dotCount = 0;

    static std::shared_ptr<AdLoadingUI> Create();
    void Init();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "AdLoadingUI"; }

private:
    void Attach();
    void StartLoadingAnim();
    void SetContent(const std::string& text);
    MessageCenter::DelMessageDelivery listener_;
};
