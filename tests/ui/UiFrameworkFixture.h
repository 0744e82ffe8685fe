// A headless engine with the UI system drawing into a software target at half
// the design size, the real canvas template, test screens from
// tests/resources/Prefabs/Test, and helpers to open, probe and tap them.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/SaveModel.h"
#include "core/resource/IndexManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIMaskMgr.h"

namespace ui_test {

// A screen of any layer and mode over a test template; counts its hooks.
class TestScreen : public UIBase {
public:
    // Raised by OnDestroyRoot, so it stays at 0 after Close until the frame has ended.
    int rootsDestroyed = 0;
    int updates = 0;
    // Optional; runs inside OnDestroyRoot, after the count has gone up and before the base class
    // does its part.
    std::function<void()> onRootDestroyed;

    static std::shared_ptr<TestScreen> Open(const std::string& form, UIFormsType type, UIFormsShowMode mode,
                                            const std::function<void(UIType&)>& tweak = {}) {
        auto ui = std::make_shared<TestScreen>();
        ui->CurrentUIType().UIForms_Type = type;
        ui->CurrentUIType().UIForms_ShowMode = mode;
        // The tweak comes after the type and mode are set, so it can override them, and before the
        // root is attached, so the manager works with the final values.
        if (tweak) tweak(ui->CurrentUIType());
        // If the template cannot be found the screen is returned all the same, with a null Root().
        ui->CreateAndAttachRoot(form);
        return ui;
    }
    static std::shared_ptr<TestScreen> Normal(const std::function<void(UIType&)>& tweak = {}) {
        return Open("Prefabs/Test/Normal", UIFormsType::Normal, UIFormsShowMode::Normal, tweak);
    }
    // The default form is the same for each call, so opening several in a row also exercises the
    // numbering of repeated names.
    static std::shared_ptr<TestScreen> PopUp(const std::string& form = "Prefabs/Test/Window",
                                             const std::function<void(UIType&)>& tweak = {}) {
        return Open(form, UIFormsType::PopUp, UIFormsShowMode::PopUp, tweak);
    }

    void Update() override { ++updates; }
    void OnDestroyRoot() override {
        ++rootsDestroyed;
        if (onRootDestroyed) onRootDestroyed();
        UIBase::OnDestroyRoot();
    }
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Compares channel by channel with the bounds included. At the default tolerance 245 still
    // matches 255, and 244 does not.
    bool Near(int R, int G, int B, int tolerance = 10) const {
        return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance && std::abs(b - B) <= tolerance;
    }
};
// Lets a failed expectation print the colour as numbers.
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Collects log lines of one level while it lives.
struct LogLines {
    explicit LogLines(engine::LogLevel level) : level_(level) {}
    bool Has(const std::string& text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Counts lines and not occurrences: a line that contains the text twice adds one.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    // Public, so that a test can compare the whole list or clear it between two phases.
    std::vector<std::string> lines;

private:
    engine::LogLevel level_;
    // Declared last on purpose of order: members are built from top to bottom and destroyed in
    // reverse, so the callback never runs without lines and level_. It captures this, so the
    // object must stay where it was made.
    engine::ScopedLogSink sink_{[this](engine::LogLevel level, std::string_view text) {
        if (level == level_) lines.emplace_back(text);
    }};
};

class UiFrameworkTest : public ::testing::Test {
protected:
    // The design size of 1080 by 1920 becomes a target of 540 by 960.
    static constexpr float kScale = 0.5f;

    UiFrameworkTest() {
        engine::RegisterUiComponents();
        RegisterFrameworkComponents();
        // Emptying the roots first drops a list set earlier. The test directory is then added to
        // whatever Roots() returns, and the cache is cleared because the same path may now lead
        // elsewhere.
        engine::Resources::SetRoots({});
        auto roots = engine::Resources::Roots();
        roots.emplace_back(TEST_RESOURCE_DIR);
        engine::Resources::SetRoots(roots);
        engine::Resources::ClearCache();
        IndexManager::Destory();
        engine::TemplateLoader::SetSource(engine::ResourceTemplateSource());
        engine::Input::Reset();
        // The size must be set before the render target is created, since the target takes its
        // width and height from it.
        engine::Screen::SetSize(static_cast<int>(1080 * kScale), static_cast<int>(1920 * kScale));
        engine::Screen::ResetSafeArea();
        // The UI system and the tween runner keep to this engine, so it is created before them and
        // reset after them.
        engine_ = std::make_unique<engine::Engine>();
        target = engine::RenderTarget::CreateSoftware(engine::Screen::Width(), engine::Screen::Height());
        ui = std::make_unique<engine::UiSystem>(*engine_, target.get());
        tweens = std::make_unique<engine::TweenRunner>(*engine_);
        SaveModel::Reset();
        manager = UIManager::GetInstance();
        Step();
    }
    ~UiFrameworkTest() override {
        // The screens are cleared while the engine still exists. Hooks and openers go next,
        // because they may hold captures from the test that has just ended.
        UIManager::ClearAllCache();
        UIManager::hooks = {};
        ScreenOpeners::Clear();
        tweens.reset();
        ui.reset();
        engine_.reset();
        engine::Input::Reset();
        engine::Resources::SetRoots({});
        IndexManager::Destory();
        SaveModel::Reset();
    }

    // Frame lengths that are exact in binary keep tick counts exact.
    void Step(int frames = 1, double seconds = 1.0 / 64) { engine_->StepFrames(frames, seconds); }

    // The colour of a design pixel (y down) in the last frame drawn.
    Rgb Probe(float x, float y) const {
        // The surface belongs to the caller, so the three colour bytes are copied out before it is
        // freed.
        SDL_Surface* s = target->ReadPixels();
        // Design coordinates are scaled and cut to whole pixels, so design x 541 reads target
        // column 270.
        int px = static_cast<int>(x * kScale), py = static_cast<int>(y * kScale);
        auto* p = static_cast<Uint8*>(s->pixels) + py * s->pitch + px * 4;
        Rgb out{p[0], p[1], p[2]};
        SDL_FreeSurface(s);
        return out;
    }
    void TapDesign(float x, float y) {
        // The frame after the tap lets the UI handle it, so a test can check the effect at once.
        engine::UiSystem::TapAt({x * kScale, y * kScale});
        Step();
    }

    // Gives -1 when there is no root or no canvas on it, a value below the lowest layer base of 0.
    static int OrderOf(const UIBase& screen) {
        auto* node = screen.Root();
        auto* canvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
        return canvas ? canvas->sortingOrder : -1;
    }
    engine::Node* Mask() const { return UIMaskMgr::GetInstance()->_GoPopLayerMask.Get(); }
    bool MaskOn() const { return Mask() != nullptr && Mask()->ActiveSelf(); }
    // Needs an existing mask, as nothing here checks for null; MaskOn does check.
    int MaskOrder() const { return Mask()->GetComponent<engine::Canvas>()->sortingOrder; }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderTarget> target;
    std::unique_ptr<engine::UiSystem> ui;
    std::unique_ptr<engine::TweenRunner> tweens;
    UIManager* manager = nullptr;
};

}  // namespace ui_test
