// Strips the input excerpt from the library's parse error message.
#include "engine/storage/JsonParseError.h"

#include <string_view>

namespace engine {

std::string JsonParseErrorText(const nlohmann::json::parse_error& error) {
    std::string_view text = error.what();
    // Drop the "[json.exception.parse_error.101] " prefix; keep position and reason.
    if (auto close = text.find("] "); close != std::string_view::npos && text.front() == '[') {
        text.remove_prefix(close + 2);
    }
    if (auto excerpt = text.find("; last read:"); excerpt != std::string_view::npos) text = text.substr(0, excerpt);
    return std::string(text);
}

}  // namespace engine
