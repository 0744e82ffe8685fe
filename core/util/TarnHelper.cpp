// Child search, versions and the desktop answers to the device queries.
#include "core/util/TarnHelper.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include <unicode/unistr.h>

#include "core/util/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/app/AppInfo.h"
#include "platform/network/NetworkReachability.h"

namespace {

// Answers questions about the scene tree, the application's version and the machine it runs on,
// mostly by short calls into the engine, SDL and the system. The version calls form a chain: a
// combined text is split into operator and number, the application's version is added, and
// VersionMatchingFor decides. Its comparison rests on the dot splitting and strict integer parsing
// in the file-local helpers. The queries keep no state of their own here, though ClearMemory
// empties caches that the engine shares.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole part must be consumed, so "12a" fails although it starts with a number; an empty
    // part or one too large for an int fails too.
    return ec == std::errc() && ptr == end && !text.empty();
}

void SplitVersionText(std::string_view text, std::string& op, std::string& version) {
    // Searching from the end keeps two-character operators whole: ">=1.2" has its last operator
    // character at index 1, giving ">=" and "1.2". Without an operator, op is empty and
    // VersionMatchingFor compares the texts for equality.
    const std::size_t last = text.find_last_of("><=");
    if (last == std::string_view::npos) {
        op.clear();
        version = std::string(text);
        return;
    }
    op = std::string(text.substr(0, last + 1));
    version = std::string(text.substr(last + 1));
}

}  // namespace

// ---- child search ----

engine::Node* TarnHelper::FindTheChild(const engine::Node* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    // The direct lookup runs again at each level, so a path such as "A/B" can match below any
    // descendant. A match directly under the parent beats deeper ones, but after that the first
    // child's whole subtree is searched before the second child, even if the second holds a
    // shallower match.
    if (engine::Node* direct = parent->Find(name)) return direct;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (engine::Node* found = FindTheChild(parent->Child(i), name)) return found;
    }
    return nullptr;
}

void TarnHelper::AddChildToParent(engine::Node& parent, engine::Node& child) {
    child.SetParent(&parent, false);
    // Returning here leaves the placement of a child that was not moved untouched.
    if (child.Parent() != &parent) return;  // refused (a parent inside its own subtree)
    child.SetLocalPosition({0, 0, 0});
    child.Rect().localScale = {1, 1, 1};
    child.Rect().localRotationZ = 0;
}

// ---- versions ----

std::string TarnHelper::ApplicationVersion() { return platform::AppInfo::Version(); }

bool TarnHelper::VersionMatching(std::string_view op, std::string_view version) {
    // The temporary version string lives until the call returns, which is long enough for the
    // views taken of it.
    return VersionMatchingFor(ApplicationVersion(), op, version);
}

bool TarnHelper::VersionMatching(std::string_view text) {
    std::string op;
    std::string version;
    SplitVersionText(text, op, version);
    return VersionMatching(op, version);
}

bool TarnHelper::VersionMatchingFor(std::string_view appVersion, std::string_view op, std::string_view version) {
    const bool greater = op == ">" || op == ">=";
    const bool less = op == "<" || op == "<=";
    // Any operator other than the four ordering ones, including "=" and an empty one, ends here as
    // a plain text comparison.
    if (!greater && !less) return appVersion == version;
    const auto app = SplitDots(appVersion);
    const auto given = SplitDots(version);
    for (std::size_t i = 0; i < app.size(); ++i) {
        if (i >= given.size()) return false;  // nothing to compare this part with
        int a = 0;
        int g = 0;
        if (!ParseInt(app[i], a) || !ParseInt(given[i], g)) return false;
        // The first differing part decides, and later parts are not read. With application version
        // "1.9" and "<1.10", the 1s match and 9 < 10 answers true, where comparing the texts would
        // put "1.10" first.
        if (a != g) return greater ? g < a : a < g;
    }
    // Reached when no part differed, so the strict operators answer false.
    return (op == ">=" || op == "<=") && appVersion == version;
}

// ---- device and platform ----

int TarnHelper::GetRandom(int num1, int num2) {
    // The distribution requires its lower bound first, hence the min and max; GetRandom(5, 2)
    // draws from 2 to 5.
    std::uniform_int_distribution<int> draw(std::min(num1, num2), std::max(num1, num2));
    return draw(engine::Random::Engine());
}

void TarnHelper::ClearMemory() {
    engine::Resources::ClearCache();
    engine::Sprites::ClearCache();
    engine::AudioClip::ClearCache();
}

bool TarnHelper::IsTouchIn(const engine::Node* responseArea) {
    const engine::Node* selected = engine::EventSystem::CurrentSelected();
    // This tests the event system's selected node, not the pointer's position; with nothing
    // selected or no area the answer is false.
    return selected != nullptr && responseArea != nullptr && selected->IsChildOf(*responseArea);
}

std::string TarnHelper::GetScreenshotPath() { return engine::DataDir::Get().string() + "/ScreenShot.png"; }

bool TarnHelper::IsPointerOverUIObject() {
    engine::UiSystem* ui = engine::UiSystem::Current();
    return ui != nullptr && ui->Raycast(engine::Input::PointerPosition()) != nullptr;
}

std::string TarnHelper::String2Unicode(std::string_view source) {
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(source.data(), static_cast<int32_t>(source.size())));
    std::string out;
    out.reserve(static_cast<std::size_t>(text.length()) * 6);
    // Six characters and the terminating zero need 7 bytes, so 8 is enough for any 16-bit unit.
    char unit[8];
    for (int32_t i = 0; i < text.length(); ++i) {
        const unsigned value = text.charAt(i);
        std::snprintf(unit, sizeof unit, "\\u%02x%02x", value >> 8, value & 0xFFu);
        out += unit;
    }
    return out;
}

std::string TarnHelper::GetNetWorkTypeName() {
    switch (platform::Network::Reachability()) {
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
        case platform::NetworkReachability::ReachableViaCarrierDataNetwork: return "运营商网路";
        case platform::NetworkReachability::NotReachable: break;
    }
    return "获取网路信息错误";
}

std::string TarnHelper::GetDeviceName() {
    char name[256] = {};
    // The last byte is held back and stays zero, because gethostname need not terminate a name it
    // had to cut short.
    if (gethostname(name, sizeof name - 1) != 0) return "unknown";
    return name;
}

std::string TarnHelper::GetDeviceSystem() {
    utsname info{};
    // When uname fails, SDL's platform name is the fallback, without a release number.
    if (uname(&info) != 0) return SDL_GetPlatform();
    return std::string(info.sysname) + " " + info.release;
}

std::string TarnHelper::GetPlatformName() {
    if (IsAndroid()) return "Android";
    if (IsIOS()) return "iOS";
    if (IsEditor()) return "editor";
    // The three tests above are constant false in this class, so this is the answer callers get.
    return "default";
}

float TarnHelper::BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL reports -1 when it cannot tell the charge, which counts as full; 45 becomes 0.45.
    return percent < 0 ? 1.0f : static_cast<float>(percent) / 100.0f;
}

std::string TarnHelper::GetMD5HashFromFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("GetMD5HashFromFile() fail,error:could not open '" + fileName + "'");
    // Binary mode above and this unformatted read keep each byte as stored, so the digest matches
    // the file's contents. The whole file is held in memory while it is hashed.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw std::runtime_error("GetMD5HashFromFile() fail,error:could not read '" + fileName + "'");
    return Pavane::Quillet::Util::Utils::Md5Sum(bytes);
}

// The "/Android" ending is fixed and does not depend on IsAndroid; the path is only put together
// here, and no folder is created.
std::string TarnHelper::GetPlatformPersistentDataPath() { return engine::DataDir::Get().string() + "/Android"; }

void TarnHelper::LogToTxt(std::string_view, std::string_view) {
    // Only the editor keeps this side file, and there is no editor build.
}
