// The pop-up that celebrates a gain of gold or diamonds: turning rays,
// "Wonderful" and "+N". A tap anywhere closes it; the caller's action runs
// when it has gone. The save model has already added and stored the amount.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/UIBase.h"

class GetGoldUI : public UIBase {
public:
    // The template's paths.
    struct Paths {
        static constexpr const char* Rays = "GoldBg/Bg";
        static constexpr const char* Title = "GoldBg/TitleBg/Title";
        static constexpr const char* Value = "Value";
    };
    static constexpr float kRayTurnSeconds = 3;

    // The record the screen openers hand it when it is opened by name.
    struct Args {
        int gold = 0;
        std::function<void()> callback;
    };

    int gold = 0;
    // Runs when the pop-up's root is destroyed; may be empty.
    std::function<void()> callback;

    static std::shared_ptr<GetGoldUI> Create(int gold, std::function<void()> callback);
    void Init(int value, std::function<void()> action);
    void Refresh();
    void Close() override;
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "GetGoldUI"; }

private:
    void Attach();

    int languageHandler_ = 0;
    bool closing_ = false;
};
