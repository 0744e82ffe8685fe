// The developer panel over the game screen, opened by eleven quick taps on
// its gold counter, and only when the setting "debug.panel" is true (off by
// default): it grants currency and wipes the store, which no player may do.
// It shows a state text refreshed every second and offers the tools: a jump
// to a level with every earlier photo owned, the asset version of the next
// start, wiping the preferences store, 1000 gold and 1000 diamonds, the two
// ad SDKs' debugging screens and the "StepDone" switch (a single match wins
// the level). The game screen's gold counter (and a diamond counter, when
// the screen has one) is lifted above the panel while it is open.
//   DebugUI::Create();   // null when the setting is off
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class DebugUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Text = "Content/Scroll View/Viewport/Content/Text";
        static constexpr const char* InputField = "Content/InputField";
        static constexpr const char* ButtonSkipLevel = "Content/ButtonSkipLevel";
        static constexpr const char* ButtonSetBundleVersion = "Content/ButtonSetBundleVersion";
        static constexpr const char* ButtonClearData = "Content/ButtonClearData";
        static constexpr const char* ButtonAdd1000Coins = "Content/ButtonAdd1000Coins";
        static constexpr const char* ButtonMAX = "Content/ButtonMAX";
        static constexpr const char* ButtonAdmob = "Content/ButtonAdmob";
        static constexpr const char* ButtonStepDone = "Content/ButtonStepDone";
        static constexpr const char* ButtonClose = "Content/ButtonClose";
        // In the screen below.
        static constexpr const char* TopAreaGold = "TopArea/Gold";
        static constexpr const char* TopAreaGoldText = "TopArea/Gold/Text";
        static constexpr const char* TopAreaGem = "TopArea/Gem";
    };
    static constexpr const char* kEnabledSetting = "debug.panel";
    static constexpr const char* kStepDoneKey = "StepDone";
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kGrant = 1000;
    static constexpr float kToastSeconds = 2;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::InputField> inputField;
    engine::NodeRef topAreaGold;
    engine::NodeRef topAreaGoldRoot;
    engine::RoutineHandle refreshTask;

    static bool Enabled();
    // The panel, or null (logged) when the setting is off.
    static std::shared_ptr<DebugUI> Create();
    void Init();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "DebugUI"; }

    // ---- state text ----
    static std::string StateText();
    void RefreshText();

    // ---- tools ----
    void OnClickSkipLevel();
    void OnClickSetBundleVersion();
    void OnClickClearData();
    void OnClickAdd1000Coins();
    void OnClickMAX();
    void OnClickAdmob();
    static void ToggleStepDone();

    // Owns every level photo before `level` and the reward photo of every
    // fifth level among them, then starts `level` with a fresh snapshot. A
    // level below 1 or beyond the level photos is refused with a toast and
    // changes nothing; false then.
    static bool SkipLevel(int level);
    // The input's text as a whole number; nothing (logged) otherwise.
    std::optional<int> InputNumber() const;

private:
    void Attach();
    void LiftCounters();
    void ScheduleRefresh();
    std::weak_ptr<DebugUI> Weak();
};
