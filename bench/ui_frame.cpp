// One UI frame of a full-size portrait screen on the software target: the
// update, tween and render phases of a 1080x1920 canvas holding 120 sprites,
// 40 labels and 50 running tweens, drawn and read back as a headless run does.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// A 64x64 tile with a gradient and a transparent corner, like packed UI art.
std::shared_ptr<Sprite> MakeSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 4);
            p[1] = static_cast<Uint8>(y * 4);
            p[2] = 160;
            p[3] = (x + y < 12) ? 0 : 255;
        }
    }
    return Sprite::Whole(Texture::FromSurface(s, "bench_tile"));
}

Node* Child(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node* n = parent.CreateChild(name);
    n->Rect().anchorMin = n->Rect().anchorMax = {0, 0};
    n->Rect().anchoredPosition = {pos.x, pos.y, 0};
    n->Rect().sizeDelta = size;
    return n;
}

class UiFrame {
public:
    // `size`: the side every sprite is shown at (its own is 64).
    // `sliced`: sprites are nine-slice panels (16 px borders) instead.
    UiFrame(int sprites, int texts, int tweens, int size = 64, bool sliced = false) {
        SetStderrLevel(LogLevel::Warning);
        Screen::SetSize(1080, 1920);
        engine_ = std::make_unique<Engine>();
        target_ = RenderTarget::CreateSoftware(1080, 1920);
        ui_ = std::make_unique<UiSystem>(*engine_, target_.get());
        runner_ = std::make_unique<TweenRunner>(*engine_);

        auto root = std::make_unique<Node>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        Node* canvas = engine_->Scenes().ActiveScene().AddRoot(std::move(root));
        auto sprite = MakeSprite();
        if (sliced) {
            for (int& b : sprite->border) b = 16;
        }
        for (int i = 0; i < sprites; ++i) {
            Node* n = Child(*canvas, "Sprite" + std::to_string(i), {60.0f + (i % 10) * 100, 120.0f + (i / 10) * 140},
                            {static_cast<float>(size), static_cast<float>(size)});
            auto* image = n->AddComponent<Image>();
            image->SetSprite(sprite);
            if (sliced) image->type = Image::Type::Sliced;
            if (i < tweens) {
                // Endless, so every measured frame steps all fifty.
                if (i % 2) DOScale(*n, 1.3f, 0.8f).SetLoops(-1, LoopType::Yoyo);
                else DOLocalMove(*n, n->LocalPosition() + Vec3{40, 30, 0}, 1.1f).SetLoops(-1, LoopType::Yoyo);
            }
        }
        for (int i = 0; i < texts; ++i) {
            Node* n = Child(*canvas, "Label" + std::to_string(i), {160.0f + (i % 4) * 250, 80.0f + (i / 4) * 180},
                            {240, 60});
            auto* text = n->AddComponent<Text>();
            text->fontSize = 36;
            text->SetText("Level " + std::to_string(i + 1));
        }
        engine_->StepFrames(2, 1.0 / 60);
    }
    ~UiFrame() {
        runner_.reset();
        ui_.reset();
        engine_.reset();
    }
    void Frame() { engine_->StepFrames(1, 1.0 / 60); }
    RenderTarget& Target() { return *target_; }

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<TweenRunner> runner_;
};

// Arguments: sprites, labels, running tweens (each tween moves or scales one sprite).
void BM_UiFrame(benchmark::State& state) {
    UiFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) frame.Frame();
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_UiFrame)
    ->Args({120, 40, 50})
    ->Args({120, 0, 0})
    ->Args({0, 40, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond);

// Arguments: sprites, the side they are shown at. Still frames, so each
// frame draws the same sizes as the last.
void BM_UiFrameScaled(benchmark::State& state) {
    UiFrame frame(static_cast<int>(state.range(0)), 0, 0, static_cast<int>(state.range(1)));
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_UiFrameScaled)->Args({120, 90})->Args({120, 40})->Unit(benchmark::kMillisecond);

// Arguments: panels, their side; each a nine-slice of the 64x64 sprite.
void BM_UiFrameSliced(benchmark::State& state) {
    UiFrame frame(static_cast<int>(state.range(0)), 0, 0, static_cast<int>(state.range(1)), true);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_UiFrameSliced)->Args({120, 90})->Unit(benchmark::kMillisecond);

}  // namespace
