// The board model's only code that is no template: its log lines.
#include "play/model/GameModel.h"

#include <string>

#include "engine/base/Log.h"

namespace play {

void GameModel::debugList(std::span<const Point> path) {
    for (const Point& p : path) engine::LogInfo(std::to_string(p.x) + " " + std::to_string(p.y));
}

void GameModel::ReportOffBoard(Point a, Point b) {
    engine::LogError("GameModel: link asked for a point off the board: (" + std::to_string(a.x) + ", " +
                     std::to_string(a.y) + ") to (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")");
}

}  // namespace play
