// The lobby's node paths outside its special area (those are in
// lobby/special/SpecialPaths.h), declared once: the lobby reads its paths
// from here and the template validator checks every entry against "MainUI".
#pragma once

#include <array>

#include "ui/framework/TemplatePaths.h"

namespace MainUIPaths {

// The prefab that the paths below belong to.
inline constexpr const char* kTemplate = "Prefabs/MainUI";

// A path added to this header must also be added to kAll by hand, or the template validator
// doesn't check it. Entries without a NodeKind take TemplatePath's default.
inline constexpr TemplatePath kBackground{"Bg", NodeKind::Image};
inline constexpr TemplatePath kLoadingPanel{"GameLoadingUI"};
inline constexpr TemplatePath kGoldText{"TopArea/Gold/Text", NodeKind::Text};
inline constexpr TemplatePath kGemText{"TopArea/Gem/Text", NodeKind::Text};
// This and the gem counter's plus button both lead to the shop tab; they differ only in the
// analytics event and log line that BindButtons gives them.
inline constexpr TemplatePath kGoldPlus{"TopArea/Gold/Plus", NodeKind::Button};
inline constexpr TemplatePath kGemPlus{"TopArea/Gem/Plus", NodeKind::Button};
inline constexpr TemplatePath kSetBtn{"SetBtn", NodeKind::Button};
inline constexpr TemplatePath kPlayBtn{"PlayBtn", NodeKind::Button};
inline constexpr TemplatePath kPlayText{"PlayBtn/Text", NodeKind::Text};
inline constexpr TemplatePath kGalleryBtn{"GalleryBtn", NodeKind::Button};
inline constexpr TemplatePath kPreviewPhoto{"CenterArea/PhotoItem/OutlineMask/photo", NodeKind::Image};
inline constexpr TemplatePath kPreviewText{"CenterArea/PhotoItem/Text", NodeKind::Text};
inline constexpr TemplatePath kBtnDownload{"Content/BtnDownload", NodeKind::Button};
inline constexpr TemplatePath kBtnHeart{"Content/BtnHeart", NodeKind::Button};

// The three tabs at the bottom, in the order of SwitchLayout's ids.
inline constexpr TemplatePath kShopBtn{"ShopBtn", NodeKind::Button};
inline constexpr TemplatePath kLobbyBtn{"LobbyBtn", NodeKind::Button};
inline constexpr TemplatePath kSpecialBtn{"SpecialBtn", NodeKind::Button};
// The index is the tab id: 0 shop, 1 lobby, 2 special. The outer two pairs of braces belong to
// std::array and its inner array, the third to each TemplatePath.
inline constexpr std::array<TemplatePath, 3> kTabSelected = {{{"BottomArea/ShopBtn/TweenTarget/Selected"},
                                                              {"BottomArea/LobbyBtn/TweenTarget/Selected"},
                                                              {"BottomArea/SpecialBtn/TweenTarget/Selected"}}};
// Must keep the order and length of kTabSelected, because SwitchLayout uses one index for both
// arrays and takes its limit from kTabSelected alone.
inline constexpr std::array<TemplatePath, 3> kTabNormal = {{{"BottomArea/ShopBtn/TweenTarget/Normal"},
                                                            {"BottomArea/LobbyBtn/TweenTarget/Normal"},
                                                            {"BottomArea/SpecialBtn/TweenTarget/Normal"}}};
// The shop tab's red dot while a free video is left.
inline constexpr TemplatePath kShopRedDot{"BottomArea/ShopBtn/TweenTarget/Normal/tixing"};
// Sits below the tab's Normal node, so the lock goes out of sight with it when the tab is drawn as
// selected.
inline constexpr TemplatePath kSpecialLocked{"BottomArea/SpecialBtn/TweenTarget/Normal/Locked", NodeKind::Button};
inline constexpr TemplatePath kSpecialLockedText{"BottomArea/SpecialBtn/TweenTarget/Normal/Locked/bg/Text",
                                                 NodeKind::Text};

// The shop and special areas also serve as state: the tab handlers read whether they are active to
// tell which tab is open. The lobby tab has no area of its own and means that both are hidden.
inline constexpr TemplatePath kShopArea{"ShopArea"};
// The node expected to carry the StoreController that ShowShopArea initialises.
inline constexpr TemplatePath kStoreLayout{"ShopArea/StoreLayout"};
// The spelling is part of the path and has to match the node's name in the prefab.
inline constexpr TemplatePath kSpecailArea{"SpecailArea"};
inline constexpr TemplatePath kBoxTab{"SpecailArea/SpecailBox", NodeKind::Button};
inline constexpr TemplatePath kMyTopicTab{"SpecailArea/MyTopic", NodeKind::Button};

// Every path above, for the template validator.
inline constexpr std::array kAll = {
    kBackground, kLoadingPanel, kGoldText, kGemText, kGoldPlus, kGemPlus, kSetBtn, kPlayBtn, kPlayText,
    kGalleryBtn, kPreviewPhoto, kPreviewText, kBtnDownload, kBtnHeart, kShopBtn, kLobbyBtn, kSpecialBtn,
    kTabSelected[0], kTabSelected[1], kTabSelected[2], kTabNormal[0], kTabNormal[1], kTabNormal[2], kShopRedDot,
    kSpecialLocked, kSpecialLockedText, kShopArea, kStoreLayout, kSpecailArea, kBoxTab, kMyTopicTab,
};

}  // namespace MainUIPaths
