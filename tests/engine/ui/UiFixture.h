// A headless engine with the UI system drawing into a software target of the
// screen's size, and pixel probes for the frames it draws.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool Near(int R, int G, int B, int tolerance = 12) const {
        return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance && std::abs(b - B) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class UiTest : public ::testing::Test {
protected:
    // The design screen at half size: probes name design pixels (1080x1920), y down.
    static constexpr float kScale = 0.5f;

    UiTest() {
        RegisterUiComponents();
        TemplateLoader::SetSource(FileTemplateSource(TEST_RESOURCE_DIR));
        Input::Reset();
        Screen::SetSize(static_cast<int>(1080 * kScale), static_cast<int>(1920 * kScale));
        engine = std::make_unique<Engine>();
        target = RenderTarget::CreateSoftware(Screen::Width(), Screen::Height());
        ui = std::make_unique<UiSystem>(*engine, target.get());
    }
    ~UiTest() override {
        ui.reset();
        engine.reset();
        Input::Reset();
    }

    void Step(int frames = 1, double seconds = 1.0 / 60) { engine->StepFrames(frames, seconds); }

    // The colour drawn at a design pixel by the last frame.
    Rgba Probe(float x, float y) const {
        SDL_Surface* s = target->ReadPixels();
        int px = static_cast<int>(x * kScale), py = static_cast<int>(y * kScale);
        auto* p = static_cast<Uint8*>(s->pixels) + py * s->pitch + px * 4;
        Rgba out{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        return out;
    }

    void TapDesign(float x, float y) {
        UiSystem::TapAt({x * kScale, y * kScale});
        Step();
    }

    Node* Find(const std::string& path) { return engine->Scenes().ActiveScene().Find(path); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<UiSystem> ui;
};

}  // namespace engine::test
