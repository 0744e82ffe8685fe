// The two kinds of filter button of the my-topics bar.
#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/ObjectExtentions.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "lobby/special/MainOptionItem.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "lobby/special/SubOptionItem.h"
#include "ui/ViewUtils.h"

namespace {

namespace mainOption = special::paths::mainOption;
namespace subOption = special::paths::subOption;

// Binds the item's own button to `action`, once.
template <class Item>
void BindOnce(Item& item, void (Item::*action)()) {
    item.button = item.GetNode().template GetComponent<engine::Button>();
    engine::Button* b = item.button.Get();
    if (b == nullptr) return;
    // Init can run again on the same item. Without this the listeners would pile up, and two of
    // them would flip isSelected twice in one tap, leaving it unchanged.
    b->onClick.RemoveAllListeners();
    // The listener holds a handle, so a tap that outlives the item finds null and does nothing.
    engine::Handle<Item> self(&item);
    b->onClick.AddListener([self, action] {
        if (Item* i = self.Get()) (i->*action)();
    });
}

}  // namespace

// Reads isSelected and isSubSelected, so SetSelected and SetSubSelected must come before it; the
// setters themselves redraw nothing.
void MainOptionItem::Init(const SpecailNameData& data) {
    _specailNameData = data;
    engine::Node& node = GetNode();
    selected = ObjectExtentions::FindAChild(&node, mainOption::kSelected.path);
    normal = ObjectExtentions::FindAChild(&node, mainOption::kNormal.path);
    jiantou = ObjectExtentions::FindAChild(&node, mainOption::kArrow.path);
    // With only isSubSelected set, the item shows its selected look but no arrow, which depends on
    // isSelected alone.
    if (engine::Node* n = selected.Get()) n->SetActive(isSelected || isSubSelected);
    if (engine::Node* n = normal.Get()) n->SetActive(!isSelected && !isSubSelected);
    if (engine::Node* n = jiantou.Get()) n->SetActive(isSelected);
    const std::string shown = special::ShownName(data.SpecailName);
    // Both labels get the name because either may be the visible one.
    ViewUtils::SetText(&node, mainOption::kSelectedText.path, shown);
    ViewUtils::SetText(&node, mainOption::kNormalText.path, shown);
    BindOnce(*this, &MainOptionItem::OnClickedButton);
}

// The flag is flipped before the message goes out, so the receiver reads the new state from the
// item. The look changes only at the next Init.
void MainOptionItem::OnClickedButton() {
    isSelected = !isSelected;
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::MAIN_OPTIONS, engine::Handle<MainOptionItem>(this));
}

// Like the topic button, but with a single flag and no arrow; isSelected must be set before this
// call.
void SubOptionItem::Init(const SubSpecailNameData& data) {
    _specailNameData = data;
    engine::Node& node = GetNode();
    selected = ObjectExtentions::FindAChild(&node, subOption::kSelected.path);
    normal = ObjectExtentions::FindAChild(&node, subOption::kNormal.path);
    if (engine::Node* n = selected.Get()) n->SetActive(isSelected);
    if (engine::Node* n = normal.Get()) n->SetActive(!isSelected);
    const std::string shown = special::ShownName(data.SpecailName);
    ViewUtils::SetText(&node, subOption::kSelectedText.path, shown);
    ViewUtils::SetText(&node, subOption::kNormalText.path, shown);
    BindOnce(*this, &SubOptionItem::OnClickedButton);
}

// Sends SUB_OPTIONS instead, so the receiver can tell a sub-topic from a topic on the same
// channel.
void SubOptionItem::OnClickedButton() {
    isSelected = !isSelected;
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::SUB_OPTIONS, engine::Handle<SubOptionItem>(this));
}
