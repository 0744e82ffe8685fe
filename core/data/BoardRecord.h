// A level's board as the saved record takes it: row by row over the bordered
// grid, each cell with its tile, type and bomb. The board model makes it; the
// save model stores it.
#pragma once
#include <vector>

struct BoardRecordCell {
    bool hasItem = false;
    int itemType = -1;
    bool isBomb = false;
    float bombSeconds = 0.0f;  // seconds left on the bomb tile
};
using BoardRecord = std::vector<std::vector<BoardRecordCell>>;
