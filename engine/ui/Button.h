// A button: click listeners, an interactable flag, and a pressed look (a darker
// tint or a slight shrink). A press selects it in the event system.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

// A list of listeners, called in the order added; safe to change while it runs.
class UnityEventList {
public:
    // Answers a number that RemoveListener takes to remove this listener alone.
    std::size_t AddListener(std::function<void()> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(std::size_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }
    void Invoke() const {
        auto copy = listeners_;
        for (auto& [id, l] : copy) {
            if (l) l();
        }
    }

private:
    std::vector<std::pair<std::size_t, std::function<void()>>> listeners_;
    std::size_t lastId_ = 0;
};

class Button : public Cloneable<Button>, public PointerHandler {
public:
    enum class Transition { None, ColorTint, Scale };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    UnityEventList onClick;

    // Interactable itself and inside no canvas group that turns interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    unsigned Handles() const override { return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;

    // The click as a tap would make it (tests, keyboard): listeners run when interactable.
    void Press();

    void ReadFields(const FieldReader& fields);

    // Listeners are behaviour, not data: a cloned button starts with none.
    Button() = default;
    Button(const Button& other);

protected:
    void OnDisable() override;

private:
    void ApplyLook(bool pressed);

    bool pressed_ = false;
    bool pointerInside_ = false;
    bool lookApplied_ = false;
    float savedScale_[2] = {1, 1};
};

// Pointer events of any node as plain callbacks (tiles, backgrounds, custom areas).
class PointerListener : public Cloneable<PointerListener>, public PointerHandler {
public:
    std::function<void(PointerEventData&)> onDown, onUp, onClick, onEnter, onExit;

    unsigned Handles() const override;
    void OnPointerDown(PointerEventData& e) override { if (onDown) onDown(e); }
    void OnPointerUp(PointerEventData& e) override { if (onUp) onUp(e); }
    void OnPointerClick(PointerEventData& e) override { if (onClick) onClick(e); }
    void OnPointerEnter(PointerEventData& e) override { if (onEnter) onEnter(e); }
    void OnPointerExit(PointerEventData& e) override { if (onExit) onExit(e); }

    PointerListener() = default;
    PointerListener(const PointerListener&) : Cloneable<PointerListener>() {}
};

}  // namespace engine
