// The node paths of the special area's templates, one table per template:
// the screens read their paths from here and the template validator checks
// every entry against the packed template.
#pragma once

#include "ui/framework/TemplatePaths.h"

namespace special::paths {

// ---- the lobby's special area ("MainUI") ----
namespace lobby {
// Path spelling is template data: "Specail" here must match the node names letter for letter, so
// correcting it in code alone would break the lookup.
inline constexpr TemplatePath kBoxTabNormal{"SpecailArea/SpecailBox/Normal"};
inline constexpr TemplatePath kBoxTabSelected{"SpecailArea/SpecailBox/Selected"};
inline constexpr TemplatePath kMyTopicTabNormal{"SpecailArea/MyTopic/Normal"};
inline constexpr TemplatePath kMyTopicTabSelected{"SpecailArea/MyTopic/Selected"};
inline constexpr TemplatePath kBoxScrollView{"SpecailArea/SpecailBoxScrollView", NodeKind::Node};
inline constexpr TemplatePath kBoxScroll{"SpecailArea/SpecailBoxScrollView/ScrollView", NodeKind::ScrollRect};
// The grid lies inside the scroll rect, which lies inside the node above, so renaming an outer
// node in the template means editing each of these three paths.
inline constexpr TemplatePath kBoxContent{"SpecailArea/SpecailBoxScrollView/ScrollView/Viewport/Content", NodeKind::Grid};
inline constexpr TemplatePath kMyTopicScrollView{"SpecailArea/MyTopicScrollView"};
inline constexpr TemplatePath kMyTopicScroll{"SpecailArea/MyTopicScrollView/ScrollView", NodeKind::ScrollRect};
// Mirrors the box list's nesting under its own parent; the two tabs have separate scroll rects and
// separate grids.
inline constexpr TemplatePath kMyTopicContent{"SpecailArea/MyTopicScrollView/ScrollView/Viewport/Content",
                                              NodeKind::Grid};
inline constexpr TemplatePath kOptionsBar{"SpecailArea/MyTopicScrollView/OptionsBar", NodeKind::Button};
// The arrow's node is called "Checked", and it is a child of the options bar button, so it moves
// and hides along with the bar.
inline constexpr TemplatePath kOptionsBarArrow{"SpecailArea/MyTopicScrollView/OptionsBar/Checked", NodeKind::Image};
inline constexpr TemplatePath kScreenText{"SpecailArea/MyTopicScrollView/OptionsBar/Screen/Text", NodeKind::Text};
inline constexpr TemplatePath kOptions{"SpecailArea/MyTopicScrollView/Options"};
// The topic and sub-topic filter lists are two scroll views side by side under Options. Their
// paths differ only in "MainOptions" and "SubOptions", which makes them easy to swap by mistake.
inline constexpr TemplatePath kMainOptionsContent{
    "SpecailArea/MyTopicScrollView/Options/MainOptionsScrollView/Viewport/Content", NodeKind::Grid};
inline constexpr TemplatePath kSubOptionsContent{
    "SpecailArea/MyTopicScrollView/Options/SubOptionsScrollView/Viewport/Content", NodeKind::Grid};
inline constexpr TemplatePath kOptionsReset{"SpecailArea/MyTopicScrollView/Options/BtnReset", NodeKind::Button};
inline constexpr TemplatePath kOptionsOK{"SpecailArea/MyTopicScrollView/Options/BtnOK", NodeKind::Button};
inline constexpr TemplatePath kQuickStart{"SpecailArea/QuickStart/BtnQuickStart", NodeKind::Button};
inline constexpr TemplatePath kTipButton{"SpecailArea/QuickStart/BtnTip", NodeKind::Button};
inline constexpr TemplatePath kTip{"SpecailArea/QuickStart/Tip"};
// Lies under BottomArea, outside SpecailArea, and is listed as a Canvas although the node's name
// ends in "Btn".
inline constexpr TemplatePath kSpecialTab{"BottomArea/SpecialBtn", NodeKind::Canvas};
inline constexpr TemplatePath kGuide{"NewGuideUI", NodeKind::Image};
// PointGuideAt looks up "GuideFinger" from the overlay node by a literal of its own. If the node
// is renamed, that literal must change as well, or the overlay is shown with the finger left
// unmoved.
inline constexpr TemplatePath kGuideFinger{"NewGuideUI/GuideFinger", NodeKind::Image};

// The sub-topic pop-up, and its paths below it.
inline constexpr TemplatePath kSubTopicPopup{"SubSpecailBoxPopup"};
// The full paths from here on start at the lobby's root and serve the check in kAll. The short
// strings further down repeat their tails for code that already holds the pop-up or a row, so both
// forms must change together.
inline constexpr TemplatePath kSubTopicClose{"SubSpecailBoxPopup/Content/BtnClose", NodeKind::Button};
inline constexpr TemplatePath kSubTopicMask{"SubSpecailBoxPopup/Mask", NodeKind::Button};
inline constexpr TemplatePath kSubTopicDesc{"SubSpecailBoxPopup/Content/desc", NodeKind::Text};
// "Scroll View" has a space here, unlike the "ScrollView" of the two lobby lists above.
inline constexpr TemplatePath kSubTopicRows{"SubSpecailBoxPopup/Content/Scroll View/Viewport/Content", NodeKind::Grid};
// The template row is a sibling of the scroll view, not a child of the grid, so walking the grid's
// children does not meet it.
inline constexpr TemplatePath kSubTopicRowTemplate{"SubSpecailBoxPopup/Content/PhotoItem"};
inline constexpr TemplatePath kSubTopicRowName{"SubSpecailBoxPopup/Content/PhotoItem/SepcailName/Text", NodeKind::Text};
inline constexpr TemplatePath kSubTopicRowCount{"SubSpecailBoxPopup/Content/PhotoItem/biaoqian/Text", NodeKind::Text};
inline constexpr TemplatePath kSubTopicRowPhoto{"SubSpecailBoxPopup/Content/PhotoItem/PhotoMask/Photo",
                                                NodeKind::Image};
inline constexpr TemplatePath kSubTopicRowLoading{"SubSpecailBoxPopup/Content/PhotoItem/Loading"};
// Below the pop-up node.
inline constexpr const char* kPopupDesc = "Content/desc";
// Joined to the pop-up's own path this gives kSubTopicRows: "SubSpecailBoxPopup" + "/" +
// "Content/Scroll View/Viewport/Content".
inline constexpr const char* kPopupRows = "Content/Scroll View/Viewport/Content";
inline constexpr const char* kPopupRowTemplate = "Content/PhotoItem";
// Below a row.
inline constexpr const char* kRowName = "SepcailName/Text";
// Resolved from a row, not from the pop-up. The checked path is made of three parts:
// "SubSpecailBoxPopup", kPopupRowTemplate "Content/PhotoItem" and this "biaoqian/Text", which
// together spell kSubTopicRowCount.
inline constexpr const char* kRowCount = "biaoqian/Text";
inline constexpr const char* kRowPhoto = "PhotoMask/Photo";
inline constexpr const char* kRowLoading = "Loading";

// The photo preview pop-up, and its paths below it.
inline constexpr TemplatePath kPreviewPopup{"SpecailPhotoPreviewPopup"};
inline constexpr TemplatePath kPreviewMask{"SpecailPhotoPreviewPopup/Mask", NodeKind::Button};
inline constexpr TemplatePath kPreviewClose{"SpecailPhotoPreviewPopup/Content/BtnClose", NodeKind::Button};
inline constexpr TemplatePath kPreviewDownload{"SpecailPhotoPreviewPopup/Content/BtnDownload", NodeKind::Button};
inline constexpr TemplatePath kPreviewHeart{"SpecailPhotoPreviewPopup/Content/BtnHeart", NodeKind::Button};
// Selected and Normal are separate child nodes of the heart button, one for each look, so a change
// of state has to deal with both.
inline constexpr TemplatePath kPreviewHeartSelected{"SpecailPhotoPreviewPopup/Content/BtnHeart/Selected"};
inline constexpr TemplatePath kPreviewHeartNormal{"SpecailPhotoPreviewPopup/Content/BtnHeart/Normal"};
// Below its pop-up this has the same tail as kSubTopicRowPhoto with "Content/PhotoItem" in front,
// but it belongs to a different pop-up; the two nodes are unrelated.
inline constexpr TemplatePath kPreviewPhoto{"SpecailPhotoPreviewPopup/Content/PhotoItem/PhotoMask/Photo",
                                            NodeKind::Image};
inline constexpr TemplatePath kPreviewLoading{"SpecailPhotoPreviewPopup/Content/PhotoItem/Loading"};
// These strings start below the preview pop-up and are plain text without a node kind. They stay
// out of kAll; kPreviewDownload and its neighbours stand in for them there.
inline constexpr const char* kDownload = "Content/BtnDownload";
inline constexpr const char* kHeart = "Content/BtnHeart";
// Starts at the heart button, not at the pop-up: kHeart "Content/BtnHeart" followed by this gives
// "Content/BtnHeart/Selected", the tail of kPreviewHeartSelected. Looked up from the pop-up, it
// would name a direct child instead.
inline constexpr const char* kHeartSelected = "Selected";
inline constexpr const char* kHeartNormal = "Normal";
inline constexpr const char* kPreviewPhotoBelow = "Content/PhotoItem/PhotoMask/Photo";
inline constexpr const char* kPreviewLoadingBelow = "Content/PhotoItem/Loading";

// A path declared above but left out of this list still compiles and simply goes unchecked, so add
// each new entry in both places. The list has to follow the entries because it copies their
// constant values.
inline constexpr TemplatePath kAll[] = {
    kBoxTabNormal, kBoxTabSelected, kMyTopicTabNormal, kMyTopicTabSelected, kBoxScrollView, kBoxScroll,
    kBoxContent, kMyTopicScrollView, kMyTopicScroll, kMyTopicContent, kOptionsBar, kOptionsBarArrow,
    kScreenText, kOptions, kMainOptionsContent, kSubOptionsContent, kOptionsReset, kOptionsOK,
    kQuickStart, kTipButton, kTip, kSpecialTab, kGuide, kGuideFinger, kSubTopicPopup, kSubTopicClose,
    kSubTopicMask, kSubTopicDesc, kSubTopicRows, kSubTopicRowTemplate, kSubTopicRowName, kSubTopicRowCount,
    kSubTopicRowPhoto, kSubTopicRowLoading, kPreviewPopup, kPreviewMask, kPreviewClose, kPreviewDownload,
    kPreviewHeart, kPreviewHeartSelected, kPreviewHeartNormal, kPreviewPhoto, kPreviewLoading,
};
}  // namespace lobby

// ---- a topic box ("Prefabs/Gallery/SpecailItem") ----
namespace box {
// Names the template itself and is not a node inside it, so it is a plain string and has no place
// in kAll. The paths below start at the box's root.
inline constexpr const char* kTemplate = "Prefabs/Gallery/SpecailItem";
inline constexpr TemplatePath kCategoryName{"CategoryName", NodeKind::Text};
inline constexpr TemplatePath kPriceText{"BtnBuy/PriceText", NodeKind::Text};
inline constexpr TemplatePath kBoxIcon{"PhotoItem/BoxIcon", NodeKind::Image};
// The picture node is "Image" here, while the pop-ups and the draw result call theirs "Photo".
inline constexpr TemplatePath kPhotoImage{"PhotoItem/PhotoMask/Image", NodeKind::Image};
inline constexpr TemplatePath kLoading{"PhotoItem/Loading"};
inline constexpr TemplatePath kPriceIcon{"BtnBuy/Icon", NodeKind::Image};
inline constexpr TemplatePath kQuantityText{"Quantity/Text", NodeKind::Text};
inline constexpr TemplatePath kDescText{"DescText", NodeKind::Text};
inline constexpr TemplatePath kIncrease{"Quantity/BtnIncrease", NodeKind::Button};
inline constexpr TemplatePath kDecrease{"Quantity/BtnDecrease", NodeKind::Button};
// Same node as kDecrease, listed a second time as an Image. An entry carries a single kind, so a
// node needed both as a button and as an image takes two entries.
inline constexpr TemplatePath kDecreaseIcon{"Quantity/BtnDecrease", NodeKind::Image};
inline constexpr TemplatePath kBuy{"BtnBuy", NodeKind::Button};
// The guide raises the buy button by its canvas.
inline constexpr TemplatePath kBuyCanvas{"BtnBuy", NodeKind::Canvas};
// The tappable node is also the parent of the box icon, the photo and the loading node, so moving
// it in the template changes four paths.
inline constexpr TemplatePath kPhotoItem{"PhotoItem", NodeKind::Button};

// Fourteen entries cover twelve nodes, since BtnDecrease and BtnBuy each appear under two kinds.
// Dropping a seeming duplicate would drop the check of its second kind.
inline constexpr TemplatePath kAll[] = {kCategoryName, kPriceText, kBoxIcon,     kPhotoImage, kLoading,
                                        kPriceIcon,    kQuantityText, kDescText, kIncrease,   kDecrease,
                                        kDecreaseIcon, kBuy,          kBuyCanvas, kPhotoItem};
}  // namespace box

// ---- one photo of my topics ("Prefabs/Gallery/TopicItem") ----
namespace topic {
inline constexpr const char* kTemplate = "Prefabs/Gallery/TopicItem";
inline constexpr TemplatePath kItem{"", NodeKind::Button};
// Has the same tail as the box's picture, "PhotoMask/Image", but without the "PhotoItem" level in
// between.
inline constexpr TemplatePath kPhotoImage{"PhotoMask/Image", NodeKind::Image};
inline constexpr TemplatePath kPlay{"BtnPlay", NodeKind::Button};
inline constexpr TemplatePath kFlag{"Flag", NodeKind::Image};

inline constexpr TemplatePath kAll[] = {kItem, kPhotoImage, kPlay, kFlag};
}  // namespace topic

// ---- a topic filter button ("Prefabs/Gallery/MainOptionItem") ----
namespace mainOption {
// This table and subOption share five entries with equal paths and kinds, yet they describe two
// templates; a change to one button's layout does not carry over to the other.
inline constexpr const char* kTemplate = "Prefabs/Gallery/MainOptionItem";
inline constexpr TemplatePath kItem{"", NodeKind::Button};
inline constexpr TemplatePath kSelected{"Selected", NodeKind::Image};
inline constexpr TemplatePath kNormal{"Normal", NodeKind::Image};
// Only the topic button has this entry; the sub-topic table below has no counterpart.
inline constexpr TemplatePath kArrow{"jiantou", NodeKind::Image};
inline constexpr TemplatePath kSelectedText{"Selected/Text", NodeKind::Text};
inline constexpr TemplatePath kNormalText{"Normal/Text", NodeKind::Text};

inline constexpr TemplatePath kAll[] = {kItem, kSelected, kNormal, kArrow, kSelectedText, kNormalText};
}  // namespace mainOption

// ---- a sub-topic filter button ("Prefabs/Gallery/SubOptionItem") ----
namespace subOption {
inline constexpr const char* kTemplate = "Prefabs/Gallery/SubOptionItem";
inline constexpr TemplatePath kItem{"", NodeKind::Button};
inline constexpr TemplatePath kSelected{"Selected", NodeKind::Image};
inline constexpr TemplatePath kNormal{"Normal", NodeKind::Image};
inline constexpr TemplatePath kSelectedText{"Selected/Text", NodeKind::Text};
inline constexpr TemplatePath kNormalText{"Normal/Text", NodeKind::Text};

// One entry shorter than mainOption's list, as there is no arrow.
inline constexpr TemplatePath kAll[] = {kItem, kSelected, kNormal, kSelectedText, kNormalText};
}  // namespace subOption

// ---- the draw result ("ChouKaUI") ----
namespace chouka {
// Unlike the item templates, this name has no "Prefabs/Gallery/" in front.
inline constexpr const char* kTemplate = "ChouKaUI";
inline constexpr TemplatePath kGoldText{"TopArea/Gold/Text", NodeKind::Text};
inline constexpr TemplatePath kGemText{"TopArea/Gem/Text", NodeKind::Text};
inline constexpr TemplatePath kSetting{"TopArea/SetBtn", NodeKind::Button};
inline constexpr TemplatePath kGoldPlus{"TopArea/Gold/Plus", NodeKind::Button};
inline constexpr TemplatePath kGemPlus{"TopArea/Gem/Plus", NodeKind::Button};
inline constexpr TemplatePath kBox{"Box", NodeKind::Animation};
inline constexpr TemplatePath kPriceText{"Buttons/BtnDraw/jinbikuang/Text", NodeKind::Text};
inline constexpr TemplatePath kPriceIcon{"Buttons/BtnDraw/jinbikuang/Icon", NodeKind::Image};
inline constexpr TemplatePath kGuide{"NewGuideUI", NodeKind::Image};
// Spelled like the lobby's overlay, with the finger directly below "NewGuideUI", which lets
// PointGuideAt serve both screens.
inline constexpr TemplatePath kGuideFinger{"NewGuideUI/GuideFinger", NodeKind::Image};
// The card sits at the root, outside the grid, so its photo path does not pass through "Scroll
// View".
inline constexpr TemplatePath kCard{"PhotoItem"};
inline constexpr TemplatePath kCardPhoto{"PhotoItem/PhotoMask/Photo", NodeKind::Image};
inline constexpr TemplatePath kGrid{"Scroll View/Viewport/Content", NodeKind::Grid};
inline constexpr TemplatePath kScrollView{"Scroll View", NodeKind::ScrollRect};
inline constexpr TemplatePath kButtons{"Buttons"};
inline constexpr TemplatePath kPlay{"Buttons/BtnPlay", NodeKind::Button};
// The play button's second entry, as a Canvas. Renaming the node means changing both this path and
// kPlay.
inline constexpr TemplatePath kPlayCanvas{"Buttons/BtnPlay", NodeKind::Canvas};
inline constexpr TemplatePath kDraw{"Buttons/BtnDraw", NodeKind::Button};
inline constexpr TemplatePath kContinue{"Buttons/BtnContinue", NodeKind::Button};
// Below a card.
inline constexpr const char* kCardPhotoBelow = "PhotoMask/Photo";
// Found anywhere below the root when the topic runs out.
inline constexpr const char* kDrawAnywhere = "BtnDraw";

// Holds neither kCardPhotoBelow nor kDrawAnywhere. The first is checked through kCardPhoto, and
// the second is the last step of kDraw, so renaming BtnDraw means changing both.
inline constexpr TemplatePath kAll[] = {kGoldText,  kGemText,      kSetting,  kGoldPlus, kGemPlus,    kBox,
                                        kPriceText, kPriceIcon,    kGuide,    kGuideFinger, kCard,    kCardPhoto,
                                        kGrid,      kScrollView,   kButtons,  kPlay,     kPlayCanvas, kDraw,
                                        kContinue};
}  // namespace chouka

}  // namespace special::paths
