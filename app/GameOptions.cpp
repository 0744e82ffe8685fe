/*
 * Reads the command line into a GameOptions in one pass from left to right, starting from the
 * struct's defaults. The first wrong option ends the pass with a message in `error`, and what was
 * read before it stays set, so a caller has to look at `error` first. A repeated option replaces
 * its earlier value, except that resource roots and settings add up in the order given.
 */
#include "app/GameOptions.h"

#include <charconv>

namespace game {
namespace {

bool ToInt(const std::string& text, long long& out) {
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // reads 12 and is still refused. A leading space or plus sign and a number too large for long
    // long fail as well.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ToSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!ToInt(text.substr(0, x), a) || !ToInt(text.substr(x + 1), b)) return false;
    // Both limits are allowed themselves. The check stands before the casts, so the values fit an
    // int, and a refused size leaves w and h as they were.
    if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

const char* UsageText() {
    // The defaults are written out by hand and have to follow GameOptions: 16.667 ms is its 1.0 /
    // 60.0 seconds.
    return "usage: vorn-tessel [options]\n"
           "  --data-dir DIR        the player's data folder (default: the system's per-user folder)\n"
           "  --seed N              fixed seed for every random draw\n"
           "  --headless            no window: software rendering on a virtual clock\n"
           "  --frames N            stop after N frames\n"
           "  --frame-ms MS         length of a headless frame (default 16.667)\n"
           "  --screenshot FILE     write a PNG of the last frame (or of --screenshot-frame)\n"
           "  --screenshot-frame N  the frame to capture\n"
           "  --screen WxH          simulated screen size in pixels (default 1080x1920)\n"
           "  --notch               simulate a phone's notch at the top of the screen\n"
           "  --scene NAME          first scene (default: the settings' startup scene, the loader)\n"
           "  --exit-when-ready     end at the first lobby frame that takes taps (start-up timings)\n"
           "  --resource-root DIR   look for resources in DIR first (for example a test scene)\n"
           "  --set KEY=VALUE       override a setting (VALUE as JSON, else text)\n"
           "  --help                this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    GameOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = a + " needs a value";
                return false;
            }
            // Moves i onto the value, so the loop's own step then passes it. The next argument is
            // taken whatever it looks like: "--data-dir --headless" names a folder "--headless".
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            parsed.showHelp = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--exit-when-ready") {
            o.exitWhenReady = true;
        } else if (a == "--notch") {
            o.notch = true;
        } else if (a == "--data-dir") {
            if (!value(v)) break;
            o.dataDir = v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            if (!ToInt(v, n) || n < 0) {
                parsed.error = "--seed needs a whole number";
                break;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--frames" || a == "--screenshot-frame") {
            if (!value(v)) break;
            // The upper limit keeps the cast to int in range. Zero is accepted, and --frames 0
            // ends Run before its first frame; -1 can only come from the default.
            if (!ToInt(v, n) || n < 0 || n > 100000000) {
                parsed.error = a + " needs a whole number";
                break;
            }
            (a == "--frames" ? o.frames : o.screenshotFrame) = static_cast<int>(n);
        } else if (a == "--frame-ms") {
            if (!value(v)) break;
            try {
                double ms = std::stod(v);
                // Thrown to share the handler below with the exceptions stod raises for text that
                // is no number. A value of 20 is stored as 0.02 seconds.
                if (ms <= 0 || ms > 1000) throw std::out_of_range("frame");
                o.frameSeconds = ms / 1000.0;
            } catch (const std::exception&) {
                parsed.error = "--frame-ms needs a number of milliseconds";
                break;
            }
        } else if (a == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (a == "--screen") {
            if (!value(v)) break;
            if (!ToSize(v, o.screenWidth, o.screenHeight)) {
                parsed.error = "--screen needs WIDTHxHEIGHT, for example 1080x2340";
                break;
            }
        } else if (a == "--scene") {
            if (!value(v)) break;
            o.scene = v;
        } else if (a == "--resource-root") {
            if (!value(v)) break;
            o.resourceRoots.emplace_back(v);
        } else if (a == "--set") {
            if (!value(v)) break;
            auto eq = v.find('=');
            // The first '=' splits, so "a=b=c" gives key "a" and text "b=c"; an empty key is
            // refused.
            if (eq == std::string::npos || eq == 0) {
                parsed.error = "--set needs KEY=VALUE";
                break;
            }
            auto text = v.substr(eq + 1);
            // With exceptions off, text that is not JSON comes back discarded and is kept as a
            // plain string: 5 becomes a number, hello a string.
            auto json = nlohmann::json::parse(text, nullptr, false);
            o.settings.emplace_back(v.substr(0, eq), json.is_discarded() ? nlohmann::json(text) : json);
        } else {
            parsed.error = "unknown option " + a;
            break;
        }
    }
    return parsed;
}

}  // namespace game
