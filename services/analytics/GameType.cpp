// Mode names as the stage events carry them.
#include "services/analytics/GameType.h"

std::string GameTypeName(GameType type) {
    switch (type) {
        case GameType::normal: return "normal";
        case GameType::daily: return "daily";
    }
    return std::to_string(static_cast<int>(type));
}
