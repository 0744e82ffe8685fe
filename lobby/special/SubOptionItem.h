// A row of the my-topics filter bar: a sub-topic, "Like" (-2), "Dislike"
// (-3) or the open topic's "All" (-1). A tap flips it and sends SUB_OPTIONS
// with the item to the lobby.
#pragma once

#include "core/data/ConfigRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class SubOptionItem : public engine::Cloneable<SubOptionItem> {
public:
    // The ID of a topic's "All" row.
    static constexpr int kAllID = -1;

    engine::NodeRef selected;
    engine::NodeRef normal;
    engine::Handle<engine::Button> button;
    bool isSelected = false;
    SubSpecailNameData _specailNameData;

    bool IsSelected() const { return isSelected; }
    int SpecailID() const { return _specailNameData.ID; }
    int MainSpecailID() const { return _specailNameData.MainSpecailID; }
    bool IsAll() const { return _specailNameData.ID == kAllID; }
    void SetSelected(bool value) { isSelected = value; }

    void Init(const SubSpecailNameData& data);
    void OnClickedButton();
};
