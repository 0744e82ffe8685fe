// A topic button of the my-topics filter bar: selected while it is the open
// topic or while one of its rows is selected, with an arrow under the open
// one. A tap sends MAIN_OPTIONS with the item to the lobby.
#pragma once

#include "core/data/ConfigRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class MainOptionItem : public engine::Cloneable<MainOptionItem> {
public:
    engine::NodeRef selected;
    engine::NodeRef normal;
    engine::NodeRef jiantou;
    engine::Handle<engine::Button> button;
    bool isSubSelected = false;
    bool isSelected = false;
    SpecailNameData _specailNameData;

    bool IsSelected() const { return isSelected; }
    int SpecailID() const { return _specailNameData.ID; }
    void SetSelected(bool value) { isSelected = value; }
    void SetSubSelected(bool value) { isSubSelected = value; }

    void Init(const SpecailNameData& data);
    void OnClickedButton();
};
