// The toast: a short text on the Front layer that closes itself after a
// delay. Creating one first closes the one already open (CLOSE on HINT_UI).
//   HintUI::Create(Localization::Get("no_hint", "No hint left"), 2);
#pragma once

#include <memory>
#include <string>

#include "core/base/MessageCenter.h"
#include "engine/runtime/RoutineHandle.h"
#include "ui/framework/UIBase.h"

class HintUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Template = "HintUI";
        static constexpr const char* Content = "Content";
    };
    float delay = 0;
    std::string content;
    engine::RoutineHandle closeTask;

    static std::shared_ptr<HintUI> Create(const std::string& content, float delay);
    void Init(const std::string& content, float delay);
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "HintUI"; }

private:
    void Attach();
    MessageCenter::DelMessageDelivery listener_;
};
