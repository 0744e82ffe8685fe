// The game screen's node paths, declared once: the screen finds its nodes by
// these names, and the template validator checks that the template "GameUI"
// holds every one, so a template change that breaks a path fails a test
// instead of silently finding nothing. Lookups go below the root, direct path
// first, then depth-first (TarnHelper::FindTheChild).
#pragma once
#include <array>
#include <string_view>

namespace play::GameUIPaths {

inline constexpr std::string_view Template = "GameUI";

inline constexpr std::string_view LevelText = "TopArea/Level/Text";
inline constexpr std::string_view ScoreText = "TopArea/Star/Text";
inline constexpr std::string_view GoldText = "TopArea/Gold/Text";
inline constexpr std::string_view TimeArea = "TopArea/Time";
inline constexpr std::string_view TimeText = "TopArea/Time/Text";
inline constexpr std::string_view PauseBtn = "PauseBtn";
inline constexpr std::string_view LevelBtn = "Level";
inline constexpr std::string_view GoldBtn = "Gold";
inline constexpr std::string_view HintBtn = "HintBtn";
inline constexpr std::string_view ResetBtn = "ResetBtn";
inline constexpr std::string_view ImageBtn = "ImageBtn";
inline constexpr std::string_view HintPrice = "HintBtn/Text";
inline constexpr std::string_view ResetPrice = "ResetBtn/Text";
inline constexpr std::string_view ImagePrice = "ImageBtn/Text";
inline constexpr std::string_view HintBadge = "BottomBg/HintBtn/CountBg";
inline constexpr std::string_view HintBadgeText = "BottomBg/HintBtn/CountBg/Text";
inline constexpr std::string_view InputMask = "InputMask";
inline constexpr std::string_view ViewMask = "ViewMask";
inline constexpr std::string_view LoadingPanel = "GameLoadingUI";
inline constexpr std::string_view Guide = "GuideUI";
inline constexpr std::string_view GuideFinger = "GuideUI/GuideFinger";
inline constexpr std::string_view Background = "Bg";
inline constexpr std::string_view StarNode = "StarNode";
// The tutorial's tips, "GuideUI/Tip1" to "GuideUI/Tip5", each with a "Text".
inline constexpr std::array<std::string_view, 5> GuideTips = {"GuideUI/Tip1", "GuideUI/Tip2", "GuideUI/Tip3",
                                                              "GuideUI/Tip4", "GuideUI/Tip5"};
inline constexpr std::array<std::string_view, 5> GuideTipTexts = {
    "GuideUI/Tip1/Text", "GuideUI/Tip2/Text", "GuideUI/Tip3/Text", "GuideUI/Tip4/Text", "GuideUI/Tip5/Text"};
// The board containers by the level's size id, "ItemContent1" to "ItemContent4".
inline constexpr std::string_view ItemContentPrefix = "ItemContent";
inline constexpr std::array<std::string_view, 4> ItemContents = {"ItemContent1", "ItemContent2", "ItemContent3",
                                                                 "ItemContent4"};

// Every path above, for the template validator.
inline constexpr std::array All = {
    LevelText, ScoreText, GoldText, TimeArea, TimeText, PauseBtn, LevelBtn, GoldBtn, HintBtn, ResetBtn,
    ImageBtn, HintPrice, ResetPrice, ImagePrice, HintBadge, HintBadgeText, InputMask, ViewMask, LoadingPanel,
    Guide, GuideFinger, Background, StarNode, GuideTips[0], GuideTips[1], GuideTips[2], GuideTips[3], GuideTips[4],
    GuideTipTexts[0], GuideTipTexts[1], GuideTipTexts[2], GuideTipTexts[3], GuideTipTexts[4], ItemContents[0],
    ItemContents[1], ItemContents[2], ItemContents[3],
};

}  // namespace play::GameUIPaths
