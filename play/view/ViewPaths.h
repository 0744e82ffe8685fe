// The node names the board's views look up in their templates, declared
// once: the views find their children by these, and the template validator
// checks that each template holds every one. The tile view searches its
// template depth-first by name; the line and star views look among their
// direct children.
#pragma once
#include <array>
#include <string_view>

namespace play::GameItemPaths {

inline constexpr std::string_view Template = "GameItem";
inline constexpr std::string_view Bg = "Bg";
inline constexpr std::string_view Image = "Image";
inline constexpr std::string_view CheckMark = "CheckMark";
inline constexpr std::string_view Bomb = "Bomb";
// The digits sit on a dark disc with a shadow, so they read over any tile.
inline constexpr std::string_view BombDigits = "BombDigits";
inline constexpr std::string_view BombShadow = "BombShadow";
inline constexpr std::string_view BombText = "BombText";
inline constexpr std::string_view Progress = "Progress";
inline constexpr std::string_view BombHint = "BombHint";

inline constexpr std::array All = {Bg, Image, CheckMark, Bomb, BombDigits, BombShadow, BombText, Progress, BombHint};

}  // namespace play::GameItemPaths

namespace play::TipItemPaths {

inline constexpr std::string_view Template = "TipItem";
inline constexpr std::string_view LineU = "LineU";
inline constexpr std::string_view LineD = "LineD";
inline constexpr std::string_view LineL = "LineL";
inline constexpr std::string_view LineR = "LineR";
// The tutorial's turn number.
inline constexpr std::string_view NumBg = "numBg";
inline constexpr std::string_view NumText = "numBg/Text";

inline constexpr std::array All = {LineU, LineD, LineL, LineR, NumBg, NumText};

}  // namespace play::TipItemPaths

namespace play::StarItemPaths {

inline constexpr std::string_view Template = "StarItem";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Glow = "hintB";

inline constexpr std::array All = {TipItemPaths::LineU, TipItemPaths::LineD, TipItemPaths::LineL,
                                   TipItemPaths::LineR, Star, Glow};

}  // namespace play::StarItemPaths
