// The win screen's node paths, declared once: the screen finds its nodes by
// these, and the template validator checks that the template "WinUI" holds
// every one, so a template change that breaks a path fails a test instead of
// silently finding nothing.
#pragma once
#include <array>
#include <string_view>

namespace play::WinUIPaths {

// Gives the nodes of the win screen as slash-separated paths below the template's root and gathers
// them in one array. Template is the template's name and not a path, so it is left out of All. A
// new path must be added to All by hand, or the validator does not see it.
inline constexpr std::string_view Template = "WinUI";

inline constexpr std::string_view Content = "Content";
inline constexpr std::string_view Buttons = "Content/Buttons";
inline constexpr std::string_view SpinnerContent = "Content/SpinnerContent";
// Spelling must match the template letter for letter, however odd a node's name looks.
inline constexpr std::string_view Needle = "Content/SpinnerContent/Spinner/zhizhen";
inline constexpr std::string_view BackBtn = "Content/Buttons/BackBtn";
inline constexpr std::string_view BackHomeBtn = "Content/Buttons/BackHomeBtn";
inline constexpr std::string_view ReStartBtn = "Content/Buttons/ReStartBtn";
inline constexpr std::string_view ReStartText = "Content/Buttons/ReStartBtn/Text";
inline constexpr std::string_view HeartBtn = "Content/Buttons/HeartBtn";
// Refresh shows exactly one of each Selected and Normal pair.
inline constexpr std::string_view HeartSelected = "Content/Buttons/HeartBtn/Selected";
inline constexpr std::string_view HeartNormal = "Content/Buttons/HeartBtn/Normal";
inline constexpr std::string_view DownBtn = "Content/Buttons/DownBtn";
inline constexpr std::string_view DownSelected = "Content/Buttons/DownBtn/Selected";
inline constexpr std::string_view DownNormal = "Content/Buttons/DownBtn/Normal";
inline constexpr std::string_view DownloadBtn = "Content/Buttons/DownloadBtn";
inline constexpr std::string_view AdBtn = "Content/SpinnerContent/AdBtn";
inline constexpr std::string_view AdMark = "Content/SpinnerContent/AdBtn/ad";
// The double claim moves this node onto the coin text and then back.
inline constexpr std::string_view AdMultiplier = "Content/SpinnerContent/AdBtn/num";
inline constexpr std::string_view AdCoins = "Content/SpinnerContent/AdBtn/coins";
inline constexpr std::string_view NothanksBtn = "Content/SpinnerContent/NothanksBtn";
// Valid only until ShowButtonPhase moves TopArea directly under Content. After that the screen
// reaches the node through its stored reference, not through this path.
inline constexpr std::string_view TopAreaGold = "Content/SpinnerContent/TopArea/Gold";
inline constexpr std::string_view TopAreaGoldText = "Content/SpinnerContent/TopArea/Gold/Text";
// The counting animation needs a CanvasGroup on this node; without one the double claim pays at
// once.
inline constexpr std::string_view CoinsText = "Content/SpinnerContent/Coins/Text";
// Lies outside SpinnerContent, so the burst stays visible when that is hidden.
inline constexpr std::string_view CoinBurst = "Content/CoinBurst";
inline constexpr std::string_view Photo = "Content/phpto_bg/photo";
inline constexpr std::string_view Stamp = "Content/phpto_bg/yinzhang";
inline constexpr std::string_view StampText = "Content/phpto_bg/yinzhang/Text";

// Every path above, for the template validator.
inline constexpr std::array All = {
    Content, Buttons, SpinnerContent, Needle, BackBtn, BackHomeBtn, ReStartBtn, ReStartText, HeartBtn,
    HeartSelected, HeartNormal, DownBtn, DownSelected, DownNormal, DownloadBtn, AdBtn, AdMark, AdMultiplier,
    AdCoins, NothanksBtn, TopAreaGold, TopAreaGoldText, CoinsText, CoinBurst, Photo, Stamp, StampText,
};

}  // namespace play::WinUIPaths
