// The kinds of play the stage events tell apart; a mode's name is the member's name.
#pragma once

#include <string>

enum class GameType : int { normal = 0, daily = 1 };

// A value outside the enumeration reads as its number.
std::string GameTypeName(GameType type);
