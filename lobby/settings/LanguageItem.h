// One language of the picker: its system-language value and its own name.
// The value's name ("German") is what the preference "Language" stores and
// what the localisation table's columns are called.
#pragma once

#include <string>
#include <vector>

// The system-language values of the twelve interface languages.
enum class SystemLanguage : int {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

// The stored name of a system-language value; empty for one outside the twelve.
std::string SystemLanguageName(int key);

struct LanguageItem {
    int Key = 0;
    std::string Name;

    LanguageItem(int key, std::string name) : Key(key), Name(std::move(name)) {}
    std::string StoredName() const { return SystemLanguageName(Key); }
};

// The twelve, in the picker's order, each shown in its own words.
std::vector<LanguageItem> PickerLanguages();
