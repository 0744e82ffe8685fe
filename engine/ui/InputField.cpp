/*
 * Edits one line of UTF-8 text while focused. A click focuses the field, OnUpdate then applies the
 * frame's keys to a copy of the text, and SetText limits it, refreshes the label and placeholder
 * and reports a change. Return, a press elsewhere or disabling ends the edit through
 * DeactivateInputField, which reports the final text. SDL text input is switched along with the
 * focus, but started only when the UI draws to a window.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += !IsContinuation(c);
    return n;
}

// The first `count` code points of `s`.
std::string FirstCodePoints(const std::string& s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            // Cuts just before the lead byte of the next character, so none is split: "aéb"
            // limited to 2 keeps three bytes, "aé".
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

// Drops trailing continuation bytes up to and including their lead byte, so one backspace removes
// "é" whole.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        bool lead = !IsContinuation(static_cast<unsigned char>(s.back()));
        s.pop_back();
        if (lead) break;
    }
}

// Control characters never enter a one-line field (a pasted newline or tab).
std::string Printable(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Bytes from 0x80 up pass, which keeps multi-byte characters intact.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
    return out;
}

std::string LimitedTo(const std::string& text, int limit) {
    if (limit <= 0 || CodePoints(text) <= static_cast<std::size_t>(limit)) return text;
    return FirstCodePoints(text, static_cast<std::size_t>(limit));
}

}  // namespace

// The resolved label and placeholder are left out and only their paths copied, so a copy finds its
// own children. Focus and listeners are not carried over either.
InputField::InputField(const InputField& other)
    : Cloneable<InputField>(other),
      PointerHandler(),
      characterLimit(other.characterLimit),
      interactable(other.interactable),
      text_(other.text_),
      textPath_(other.textPath_),
      placeholderPath_(other.placeholderPath_) {}

Text* InputField::TextComponent() {
    if (!textComponent_ && !textPath_.empty()) {
        if (Node* n = GetNode().Find(textPath_)) textComponent_ = n->GetComponent<Text>();
    }
    return textComponent_.Get();
}

Node* InputField::Placeholder() {
    if (!placeholder_ && !placeholderPath_.empty()) placeholder_ = GetNode().Find(placeholderPath_);
    return placeholder_.Get();
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = LimitedTo(text, characterLimit);
    Refresh();
}

void InputField::SetText(std::string text) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compared after limiting: with a limit of 3, setting "abcd" over "abc" changes nothing and
    // raises no event.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Edit(std::string text) { SetText(std::move(text)); }

void InputField::Refresh() {
    if (Text* label = TextComponent()) label->SetText(text_);
    if (Node* placeholder = Placeholder()) placeholder->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !IsActiveAndEnabled()) return;
    // Set before SetSelected, which sends select, so a handler that activates the field again
    // stops at the check above.
    focused_ = true;
    EventSystem::SetSelected(&GetNode());
    SetPlatformTextInput(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    SetPlatformTextInput(false);
    // The press that ended the edit may already have selected another node, and that selection
    // must stay.
    if (EventSystem::CurrentSelected() == &GetNode()) EventSystem::SetSelected(nullptr);
    // Comes last, when focus is already gone, so a listener may focus the field again.
    onEndEdit.Invoke(text_);
}

void InputField::SetPlatformTextInput(bool on) {
    // platformInput_ records whether this field started text input, so it stops only what it
    // started.
    if (on == platformInput_) return;
    UiSystem* ui = UiSystem::Current();
    bool window = ui && ui->Target() && ui->Target()->IsWindow();
    if (on && !window) return;
    platformInput_ = on;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

// Not in OnEnable: showing or hiding the placeholder while the subtree is being activated would race it.
void InputField::OnStart() { Refresh(); }

void InputField::OnUpdate() {
    if (!focused_) return;
    // A press that lands outside the field ends the edit.
    if (Input::PointerPressedThisFrame()) {
        Node* hovered = EventSystem::Hovered();
        if (!hovered || !hovered->IsChildOf(GetNode())) {
            DeactivateInputField();
            return;
        }
    }
    std::string edited = text_;
    // Backspace goes before the typed text: "ab" with backspace and "c" in one frame becomes "ac".
    // The single Edit below raises at most one change event.
    if (Input::BackspacePressed()) PopCodePoint(edited);
    edited += Printable(Input::TypedText());
    Edit(std::move(edited));
    // After Edit, so characters typed in the same frame are part of the final text.
    if (Input::ReturnPressed()) DeactivateInputField();
}

void InputField::OnDisable() {
    // Hiding a focused field counts as ending the edit, so onEndEdit fires and text input stops.
    if (focused_) DeactivateInputField();
}

void InputField::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "text", "characterLimit", "interactable", "textComponent", "placeholder"});
    characterLimit = f.Int("characterLimit", 0);
    if (characterLimit < 0) f.Fail("characterLimit", "expected 0 (no limit) or more");
    interactable = f.Bool("interactable", true);
    textPath_ = f.String("textComponent", textPath_);
    placeholderPath_ = f.String("placeholder", placeholderPath_);
    // Needs characterLimit read first. The label shows this text once OnStart refreshes it, and no
    // change event is raised.
    text_ = LimitedTo(f.String("text", ""), characterLimit);
}

}  // namespace engine
