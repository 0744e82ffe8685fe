// A text view's localised text, refreshed on a language change.
#include "core/localization/LocalizedText.h"

#include "core/base/Broadcaster.h"
#include "core/localization/LetterCase.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace {
// Keeps a node's text view in step with the selected language: waking adds a listener on the
// broadcast bus, a broadcast runs SetText, and destruction removes the listener by its stored id.
// Adding and removing must use this same event name.
constexpr const char* kLanguageChanged = "language_changed";
}

// listener_ stays 0 here; with a copied id, destroying the copy would remove the original's
// listener.
LocalizedText::LocalizedText(const LocalizedText& other) : Cloneable(other), key(other.key), cap(other.cap) {}

void LocalizedText::OnWake() {
    // The listener captures a handle, not `this`, so a broadcast that finds the component gone
    // does nothing.
    engine::Handle<LocalizedText> self(this);
    listener_ = Pavane::Quillet::Base::Broadcaster::AddListener(kLanguageChanged, [self] {
        if (auto* text = self.Get()) text->SetText();
    });
}

void LocalizedText::OnDestroy() {
    if (listener_ != 0) Pavane::Quillet::Base::Broadcaster::RemoveListener(kLanguageChanged, listener_);
    listener_ = 0;
}

void LocalizedText::SetText() {
    auto* view = GetComponent<engine::Text>();
    if (view == nullptr) {
        engine::LogWarning("LocalizedText \"" + key + "\" on " + GetNode().Name() + " has no text view");
        return;
    }
    view->SetText(LetterCase::LocalizedTextFor(key, cap));
}

void LocalizedText::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "key", "cap"});
    key = fields.String("key", key);
    const int value = fields.Int("cap", static_cast<int>(cap));
    // The range is tested on the plain int, before the cast to LetterType.
    if (value < static_cast<int>(LetterType::EVERY_WORD) || value > static_cast<int>(LetterType::FIRST_LETTER)) {
        fields.Fail("cap", "must be a letter type from 0 to 4");
    }
    cap = static_cast<LetterType>(value);
}
