// The second widget scene (grids, fitters, a scroll view, an input field,
// particles, keyframe clips, tween targets) loaded on the UI fixture, with
// tweens stepped by the frame loop, and probes that count colours in a box.
#pragma once

#include <memory>

#include "UiFixture.h"

#include "engine/base/Random.h"
#include "engine/tween/TweenRunner.h"

namespace engine::test {

class Widgets2Test : public UiTest {
protected:
    void SetUp() override {
        Random::Seed(1234);
        tweens = std::make_unique<TweenRunner>(*engine);
        ASSERT_TRUE(engine->Scenes().LoadScene("UiWidgets2"));
        Step();
    }
    void TearDown() override { tweens.reset(); }

    template <class T>
    T* Get(const std::string& path) {
        Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<T>() : nullptr;
    }

    // Design pixels in the box [x0, x1) x [y0, y1), sampled every `step`, near the colour.
    int CountNear(float x0, float y0, float x1, float y1, int r, int g, int b, int tolerance = 40, int step = 4) const {
        int n = 0;
        for (float y = y0; y < y1; y += step) {
            for (float x = x0; x < x1; x += step) n += Probe(x, y).Near(r, g, b, tolerance);
        }
        return n;
    }

    // A pointer press at a design pixel, then moves by design offsets one frame each, then the release.
    void Drag(Vec2 from, std::initializer_list<Vec2> offsets) {
        Input::InjectPointerMove({from.x * kScale, from.y * kScale});
        Input::InjectPointerDown({from.x * kScale, from.y * kScale});
        Step();
        Vec2 at = from;
        for (Vec2 o : offsets) {
            at = at + o;
            Input::InjectPointerMove({at.x * kScale, at.y * kScale});
            Step();
        }
        Input::InjectPointerUp({at.x * kScale, at.y * kScale});
        Step();
    }

    std::unique_ptr<TweenRunner> tweens;
};

}  // namespace engine::test
