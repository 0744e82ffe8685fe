/*
 * Holds two tables over the same twelve languages: one maps a numeric value to the name that is
 * stored, the other lists the rows in display order with the words shown. They meet in
 * LanguageItem::StoredName, which looks a row's Key up in the first table.
 */
#include "lobby/settings/LanguageItem.h"

#include <utility>

namespace {

// A language missing here would still show in the picker but have an empty stored name, so extend
// both tables together.
constexpr std::pair<SystemLanguage, const char*> kNames[] = {
    {SystemLanguage::English, "English"},         {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},           {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Japanese, "Japanese"},       {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Portuguese, "Portuguese"},   {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},         {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
};

}  // namespace

// A linear search: 15 gives "German", while 11 matches no entry and gives an empty string.
std::string SystemLanguageName(int key) {
    for (const auto& [value, name] : kNames) {
        if (static_cast<int>(value) == key) return name;
    }
    return {};
}

std::vector<LanguageItem> PickerLanguages() {
    auto item = [](SystemLanguage language, const char* shown) { return LanguageItem(static_cast<int>(language), shown); };
    return {
        item(SystemLanguage::ChineseSimplified, "中文(简体)"),
        item(SystemLanguage::English, "English"),
        item(SystemLanguage::ChineseTraditional, "中文(繁体)"),
        item(SystemLanguage::French, "Français"),
        item(SystemLanguage::German, "Deutsch"),
        item(SystemLanguage::Korean, "한국인"),
        item(SystemLanguage::Portuguese, "Português"),
        item(SystemLanguage::Russian, "Русский"),
        item(SystemLanguage::Spanish, "Español"),
        item(SystemLanguage::Japanese, "日本語"),
        item(SystemLanguage::Indonesian, "bahasa Indonesia"),
        item(SystemLanguage::Turkish, "Türkçe"),
    };
}
