// A one-line text entry: a tap focuses it, typed text, backspace and return
// edit it while focused (a press elsewhere, or return, ends the edit), its
// text child shows the text and its placeholder child shows while it is empty.
// In a window, the platform's text input is on while a field is focused.
#pragma once

#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class Text;

class InputField : public Cloneable<InputField>, public PointerHandler {
public:
    // Most characters (code points) the text holds; 0: no limit.
    int characterLimit = 0;
    bool interactable = true;
    // Every change of the text, and the text when an edit ends.
    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut to the limit; tells onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit gets the text.
    void DeactivateInputField();

    // The label that shows the text, and the one shown while it is empty (children by path).
    Text* TextComponent();
    Node* Placeholder();

    unsigned Handles() const override { return kPointerClick; }
    void OnPointerClick(PointerEventData& e) override;

    void ReadFields(const FieldReader& fields);

    InputField() = default;
    InputField(const InputField& other);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Refresh();
    void Edit(std::string text);
    void SetPlatformTextInput(bool on);

    std::string text_;
    std::string textPath_ = "Text";
    std::string placeholderPath_ = "Placeholder";
    Handle<Text> textComponent_;
    NodeRef placeholder_;
    bool focused_ = false;
    bool platformInput_ = false;
};

}  // namespace engine
