// A countdown on a label: counts a span down in ticks of 100 ns, either
// against the wall clock or by subtracting frame times, shows it as minutes
// and seconds (or days, hours, minutes and seconds), and calls back at zero.
// All tick arithmetic is 64-bit, so long spans and large time scales never wrap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

class TextTimer : public engine::Cloneable<TextTimer> {
public:
    using Action = std::function<void()>;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // The wall clock in ticks (local time). It moves with the engine's clock,
    // unscaled and uncapped, so headless runs on the virtual clock keep to it.
    static std::int64_t NowTicks();

    engine::Handle<engine::Text> _label;
    std::int64_t _target = 0;
    std::int64_t _delta = 0;
    Action _callback;
    Action _updataCallback;
    bool _timing = false;
    bool _real = false;
    std::int32_t _timeScale = 1;
    bool showText = true;
    std::string format = "{0}:{1}";

    void startTimingBySeconds(std::int64_t intervalSeconds);
    void setTimeBySeconds(std::int64_t intervalSeconds);
    // `targetTimeTicks` is an absolute moment in seconds of NowTicks' clock.
    void startTiming(std::int64_t targetTimeTicks);
    void setTime(std::int64_t targetTimeTicks);
    void startTiming() { _timing = true; }
    void stopTiming() { _timing = false; }
    void refresh();
    // Time left in units of 0.1 ms.
    float getTime() const { return static_cast<float>(_delta / 1000); }

    void setCallback(Action callback) { _callback = std::move(callback); }
    void setUpdataCallback(Action callback) { _updataCallback = std::move(callback); }
    void setTimeScale(std::int32_t timeScale) { _timeScale = timeScale; }
    void setReal(bool real) { _real = real; }
    void setTextShow(bool isShow) { showText = isShow; }
    void setFormat(std::string myFormat) { format = std::move(myFormat); }

    // The label text for a span of ticks, in a format.
    static std::string FormatSpan(std::int64_t ticks, const std::string& format);

    void ReadFields(const engine::FieldReader& fields);

    TextTimer() = default;
    // Callbacks are behaviour: a copy starts without them.
    TextTimer(const TextTimer& other);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void updateLabel();
};
