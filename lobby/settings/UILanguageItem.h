// One row of the language picker: the language's own name on both looks
// ("normal", "select"), the selected look on the row of the stored language,
// and, while the component is enabled, a tap that selects its language.
#pragma once

#include <optional>

#include "engine/scene/Cloneable.h"
#include "lobby/settings/LanguageItem.h"

class UILanguageItem : public engine::Cloneable<UILanguageItem> {
public:
    struct Paths {
        static constexpr const char* Normal = "normal";
        static constexpr const char* NormalText = "normal/Text";
        static constexpr const char* Select = "select";
        static constexpr const char* SelectText = "select/Text";
    };

    std::optional<LanguageItem> _languageItem;

    void Init(LanguageItem item);
    void Refresh();
    // Makes the row's language the selected one (nothing when it already is).
    void OnSetLanguage();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
