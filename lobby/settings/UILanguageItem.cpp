/*
 * Shows one language in a row, marked when its stored name equals the preference "Language". A tap
 * only hands the name to Localization; the row itself is redrawn by the next Init or Refresh from
 * outside.
 */
#include "lobby/settings/UILanguageItem.h"

#include "core/localization/Localization.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "ui/ViewUtils.h"

namespace {

constexpr const char* kLanguageKey = "Language";

}  // namespace

void UILanguageItem::Init(LanguageItem item) {
    _languageItem = std::move(item);
    Refresh();
}

void UILanguageItem::Refresh() {
    if (!_languageItem) return;
    ViewUtils::SetText(&GetNode(), Paths::NormalText, _languageItem->Name);
    ViewUtils::SetText(&GetNode(), Paths::SelectText, _languageItem->Name);
    // With no stored choice the default language counts as the selected one.
    const std::string stored = engine::Prefs::GetString(kLanguageKey, Localization::defaultLanguage());
    const bool selected = stored == _languageItem->StoredName();
    ViewUtils::SetActive(&GetNode(), Paths::Normal, !selected);
    ViewUtils::SetActive(&GetNode(), Paths::Select, selected);
}

void UILanguageItem::OnSetLanguage() {
    if (_languageItem) Localization::language(_languageItem->StoredName());
}

void UILanguageItem::OnEnable() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (button == nullptr) return;
    engine::Handle<UILanguageItem> self(this);
    button->onClick.AddListener([self] {
        if (auto* row = self.Get(); row != nullptr && row->IsActiveAndEnabled()) row->OnSetLanguage();
    });
}

void UILanguageItem::OnDisable() {
    // This clears every listener of the button, not just the row's own; without it each disable
    // and enable would add one more language call per tap.
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
}
