// Shows a keyed, cased text in the text view of its node, and shows it again
// whenever the language changes ("language_changed" on the broadcast bus).
#pragma once

#include <string>

#include "core/localization/LetterType.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

class LocalizedText : public engine::Cloneable<LocalizedText> {
public:
    std::string key;
    LetterType cap = LetterType::EVERY_WORD;

    LocalizedText() = default;
    // A copy listens on its own once it wakes.
    LocalizedText(const LocalizedText& other);

    // The key's text in the selected language, cased by `cap`, on the node's text view.
    void SetText();

    // Template fields: "key", "cap" (a LetterType number).
    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnWake() override;
    void OnStart() override { SetText(); }
    void OnDestroy() override;

private:
    int listener_ = 0;
};
