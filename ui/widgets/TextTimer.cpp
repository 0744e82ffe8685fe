// Counting down, the label format and the wall clock of the countdown label.
#include "ui/widgets/TextTimer.h"

#include "core/util/CompositeFormat.h"
#include "core/util/DateTime.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TextTimer::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// "00" formatting: at least two digits, a minus sign in front of negatives.
std::string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::int64_t TextTimer::NowTicks() {
    // The local clock read once per engine, then advanced by the engine's real time.
    static const engine::Engine* base_engine = nullptr;
    static std::int64_t base_ticks = 0;
    engine::Engine* engine = engine::Engine::TryGet();
    if (engine == nullptr) {
        return Pavane::Quillet::Util::LocalNow().time_since_epoch().count() * kTicksPerSecond;
    }
    const double real = engine->Time().RealtimeSinceStartup();
    if (base_engine != engine) {
        base_engine = engine;
        base_ticks = Pavane::Quillet::Util::LocalNow().time_since_epoch().count() * kTicksPerSecond -
                     static_cast<std::int64_t>(real * kTicksPerSecond);
    }
    return base_ticks + static_cast<std::int64_t>(real * kTicksPerSecond);
}

TextTimer::TextTimer(const TextTimer& other)
    : engine::Cloneable<TextTimer>(other),
      _target(other._target),
      _delta(other._delta),
      _timing(other._timing),
      _real(other._real),
      _timeScale(other._timeScale),
      showText(other.showText),
      format(other.format) {}

void TextTimer::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "real", "timeScale", "showText", "format"});
    _real = fields.Bool("real", false);
    _timeScale = fields.Int("timeScale", 1);
    showText = fields.Bool("showText", true);
    format = fields.String("format", format);
}

void TextTimer::OnWake() { _label = GetComponent<engine::Text>(); }

void TextTimer::startTimingBySeconds(std::int64_t intervalSeconds) {
    setTimeBySeconds(intervalSeconds);
    _timing = true;
    refresh();
}

void TextTimer::setTimeBySeconds(std::int64_t intervalSeconds) {
    _target = NowTicks() + intervalSeconds * kTicksPerSecond;
}

void TextTimer::startTiming(std::int64_t targetTimeTicks) {
    setTime(targetTimeTicks);
    _timing = true;
    refresh();
}

void TextTimer::setTime(std::int64_t targetTimeTicks) { _target = targetTimeTicks * kTicksPerSecond; }

void TextTimer::refresh() {
    _delta = _target - NowTicks();
    updateLabel();
}

void TextTimer::OnUpdate() {
    const double seconds = engine::Engine::Get().Time().DeltaTime();
    const std::int64_t decrement = static_cast<std::int64_t>(static_cast<double>(kTicksPerSecond) * seconds) *
                                   static_cast<std::int64_t>(_timeScale);
    if (!_timing || _delta < 1) return;
    engine::Handle<TextTimer> self = this;
    updateLabel();
    if (_updataCallback) {
        Action update = _updataCallback;
        update();
        // The callback may have destroyed the label's node.
        if (!self || IsDestroyPending() || GetNode().IsDestroyPending()) return;
    }
    _delta = _real ? _target - NowTicks() : _delta - decrement;
    if (_delta <= 0 && _callback) {
        _timing = false;
        Action done = _callback;
        done();
    }
}

std::string TextTimer::FormatSpan(std::int64_t ticks, const std::string& format) {
    using Pavane::Quillet::Util::CompositeFormat;
    const std::int64_t span = ticks + 1000;
    const std::int64_t days = span / kTicksPerDay;
    const std::int64_t hours = (span / kTicksPerHour) % 24;
    const std::int64_t minutes = (span / kTicksPerMinute) % 60;
    const std::int64_t secs = (span / kTicksPerSecond) % 60;
    std::optional<std::string> text;
    if (format.find('d') != std::string::npos) {
        text = CompositeFormat::Apply(format, {std::to_string(days), TwoDigits(hours), TwoDigits(minutes), TwoDigits(secs)});
    } else {
        text = CompositeFormat::Apply(format, {TwoDigits(minutes), TwoDigits(secs)});
    }
    return text.value_or(format);
}

void TextTimer::updateLabel() {
    engine::Text* label = _label.Get();
    if (label == nullptr) return;
    label->SetText(showText ? FormatSpan(_delta, format) : std::string());
}
