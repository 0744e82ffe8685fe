// The localisation table: loading, language selection and lookups.
#include "core/localization/Localization.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/base/Broadcaster.h"
#include "core/base/ByteReader.h"
#include "core/base/AsciiCase.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"

using Pavane::Quillet::Base::Broadcaster;
using Pavane::Quillet::Base::ByteReader;
using Pavane::Quillet::Util::AsciiLower;

namespace {

// Finds the text for a key in the current language, from one state shared by the whole process.
// The first lookup loads the CSV table, or a file for a single language when there is no table.
// Table rows live in mDictionary with one column per language, single-language texts in
// mOldDictionary. Get asks the replacements first, then the table, then the single-language texts,
// and ends with the default or the key. Changing the language moves the column index and tells the
// listeners. Nothing here locks the state, so calls must not overlap across threads.
constexpr const char* kLanguageKey = "Language";
constexpr const char* kPackedTable = "Localization2";
constexpr const char* kPlainTable = "Localization";

// mLanguageIndex is a position in mLanguages and also in each row of mDictionary; -1 means not
// worked out yet, and Get then does so. localizationHasBeenSet records that loading was tried or
// texts were supplied, not that a table exists.
struct State {
    bool localizationHasBeenSet = false;
    std::vector<std::string> mLanguages;  // empty: no table could be loaded
    std::map<std::string, std::string> mOldDictionary;
    std::unordered_map<std::string, std::vector<std::string>> mDictionary;
    std::map<std::string, std::string> mReplacement;
    int mLanguageIndex = -1;
    std::string mLanguage;
    bool mMerging = false;
};

State& S() {
    // Built on first use, so code that runs during static initialisation elsewhere can already
    // look up texts.
    static State state;
    return state;
}

bool IsBlank(const std::string& text) { return Pavane::Quillet::Util::TrimAscii(text).empty(); }

// A language name doubles as a resource name, so only plain names are tried as one.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Dots and slashes are refused, so a language name cannot point into another folder.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> LoadResourceText(const std::string& name) {
    // A set hook replaces the resources completely; when it returns nothing, they are not tried.
    if (Localization::loadFunction) return Localization::loadFunction(name);
    const auto text = engine::Resources::LoadText(name);
    if (!text) return std::nullopt;
    return *text;
}

// The table's CSV bytes: the enciphered resource deciphered, or the plain one
// in test mode. A table that does not decipher counts as no table.
std::optional<std::string> LoadTableBytes() {
    // The hook is asked for the plain table, and what it returns is used without deciphering.
    if (Localization::loadFunction) return Localization::loadFunction(kPlainTable);
    if (Localization::test) return LoadResourceText(kPlainTable);
    const auto packed = LoadResourceText(kPackedTable);
    if (!packed) return std::nullopt;
    auto plain = Pavane::Quillet::Util::Utils::Decrypt(Pavane::Quillet::Util::TrimAscii(*packed));
    if (!plain) {
        engine::LogError(std::string("Localization: the table \"") + kPackedTable + "\" does not decipher; no table is used");
    }
    return plain;
}

void RunOnLocalize() {
    if (Localization::onLocalize) Localization::onLocalize();
}

// The table is tried on the first call only. Later calls leave bytes empty, LoadCSV then returns
// false, and the resource named after the language is tried instead.
bool LoadDictionary(std::string value) {
    State& s = S();
    std::optional<std::string> bytes;
    if (!s.localizationHasBeenSet) {
        bytes = LoadTableBytes();
        // Set even when nothing was loaded, so that a missing table is not read again on every
        // lookup.
        s.localizationHasBeenSet = true;
    }
    if (Localization::LoadCSV(std::move(bytes), false)) return true;

    if (value.empty()) value = s.mLanguage;
    if (!IsPlainName(value)) return false;
    auto single = LoadResourceText(value);
    if (!single) return false;
    Localization::SetLanguageFile(value, std::move(*single));
    return true;
}

bool SelectLanguage(const std::string& language) {
    State& s = S();
    // Cleared first: when the language is not a column, Get finds -1 and settles on a column
    // itself.
    s.mLanguageIndex = -1;
    if (s.mDictionary.empty()) return false;
    for (std::size_t i = 0; i < s.mLanguages.size(); ++i) {
        if (s.mLanguages[i] != language) continue;
        // Single-language texts belong to the previous language and would otherwise show through
        // wherever the table has no text.
        s.mOldDictionary.clear();
        s.mLanguageIndex = static_cast<int>(i);
        s.mLanguage = language;
        engine::Prefs::SetString(kLanguageKey, language);
        // Index, name and stored preference are already updated, so listeners that look up texts
        // get the new language.
        RunOnLocalize();
        Broadcaster::Broadcast("OnLocalize");
        return true;
    }
    return false;
}

bool LoadAndSelect(const std::string& value) {
    State& s = S();
    if (!value.empty()) {
        if (s.mDictionary.empty() && !LoadDictionary(value)) return false;
        if (SelectLanguage(value)) return true;
    }
    // The language is not a column, but texts from a single-language file are there, so these stay
    // in use.
    if (!s.mOldDictionary.empty()) return true;
    s.mOldDictionary.clear();
    // With neither a column nor single-language texts, the table's rows are dropped as well. The
    // stored preference is removed only for an empty language name.
    s.mDictionary.clear();
    if (value.empty()) engine::Prefs::DeleteKey(kLanguageKey);
    return false;
}

// The record must have a first field, which LoadCSV checks beforehand.
void AddCSV(const std::vector<std::string>& record, bool merge) {
    State& s = S();
    const std::string key = AsciiLower(record[0]);
    std::vector<std::string> texts(s.mLanguages.size());
    // Field 0 is the key, so texts start one place earlier: "ok,Yes,Oui" gives the row {"Yes",
    // "Oui"}. Missing fields stay empty, and those beyond the known languages are dropped.
    for (std::size_t i = 1; i < record.size() && i - 1 < texts.size(); ++i) texts[i - 1] = record[i];
    // The later of two rows with the same key wins. Only a full load warns about it, as replacing
    // rows is normal in a merge.
    const auto [it, added] = s.mDictionary.insert_or_assign(key, std::move(texts));
    if (!added && !merge) engine::LogWarning("Localization key '" + key + "' is already present");
}

void EnsureLoaded(const std::string& fallbackLanguage) {
    // The stored language goes before the fallback.
    if (!S().localizationHasBeenSet) LoadDictionary(engine::Prefs::GetString(kLanguageKey, fallbackLanguage));
}

}  // namespace

Localization::LoadFunction Localization::loadFunction;
std::function<void()> Localization::onLocalize;
bool Localization::test = false;
Pavane::Quillet::Base::Signal<const std::string&> Localization::OnChangeLanguage;

std::string Localization::Get(const std::string& key, const std::string& defaultValue) {
    State& s = S();
    // An empty default asks for the key itself, so a missing text shows up as its key.
    const auto fallback = [&] { return defaultValue.empty() ? key : defaultValue; };
    EnsureLoaded(defaultLanguage());
    if (s.mLanguages.empty()) {
        engine::LogError("No localization data present");
        return fallback();
    }

    // Kept for the warning below, as mLanguage has been overwritten by then. The call also fills
    // in the language when none has been chosen yet.
    const std::string asked = language();
    if (s.mLanguageIndex == -1) {
        for (std::size_t i = 0; i < s.mLanguages.size(); ++i) {
            if (s.mLanguages[i] == s.mLanguage) s.mLanguageIndex = static_cast<int>(i);
        }
        if (s.mLanguageIndex == -1) {
            // An unknown language settles on the first column. The stored preference is not
            // changed, so the player's choice is still there on the next start.
            s.mLanguageIndex = 0;
            s.mLanguage = s.mLanguages[0];
            engine::LogWarning("Language not found: " + asked);
        }
    }

    // Keys are compared as given, here and below. Table rows are stored in lower case, so a key
    // with capitals does not find them.
    if (const auto replaced = s.mReplacement.find(key); replaced != s.mReplacement.end()) return replaced->second;

    if (const auto row = s.mDictionary.find(key); row != s.mDictionary.end()) {
        const std::vector<std::string>& texts = row->second;
        const auto column = static_cast<std::size_t>(s.mLanguageIndex);
        // The size is checked because rows handed in through dictionary() may be shorter than the
        // language list. A blank text counts as missing.
        if (column < texts.size() && !IsBlank(texts[column])) return texts[column];
        // A row without this language shows the second language column, when it has one.
        if (texts.size() > 1 && !IsBlank(texts[1])) return texts[1];
    }

    if (const auto old = s.mOldDictionary.find(key); old != s.mOldDictionary.end()) return old->second;
    return fallback();
}

// When the arguments do not fit, the pattern is returned with its placeholders. For a missing key
// the pattern is the key itself.
std::string Localization::FormatWith(const std::string& key, const std::vector<Pavane::Quillet::Util::FormatArg>& args) {
    const std::string pattern = Get(key, "");
    auto formatted = Pavane::Quillet::Util::CompositeFormat::Apply(pattern, args);
    if (!formatted) {
        engine::LogError("Localization::Format: the text of '" + key + "' is not a valid format for its arguments");
        return pattern;
    }
    return *formatted;
}

bool Localization::Exists(const std::string& key) {
    State& s = S();
    if (!s.localizationHasBeenSet) language(engine::Prefs::GetString(kLanguageKey, defaultLanguage()));
    // A row counts even if its text is blank in the current language, and replacements are not
    // considered.
    return s.mDictionary.count(key) > 0 || s.mOldDictionary.count(key) > 0;
}

std::string Localization::language() {
    State& s = S();
    if (s.mLanguage.empty()) {
        // Stored before loading, because LoadCSV takes an empty mLanguage to mean that no language
        // has been chosen and would pick one itself.
        s.mLanguage = engine::Prefs::GetString(kLanguageKey, defaultLanguage());
        LoadAndSelect(s.mLanguage);
    }
    return s.mLanguage;
}

// Setting the current language again does nothing and tells nobody. Any other name is announced,
// even one the table does not have.
void Localization::language(const std::string& value) {
    State& s = S();
    if (s.mLanguage == value) return;
    s.mLanguage = value;
    LoadAndSelect(value);
    // Copied before the texts are refreshed, since a lookup through Get may move mLanguage to the
    // first column.
    const std::string selected = s.mLanguage;
    // Template labels carry their keys; they follow the new column on their own.
    engine::Text::RefreshKeyedTexts();
    OnChangeLanguage.Raise(selected);
}

std::string Localization::defaultLanguage() {
    const icu::Locale& locale = icu::Locale::getDefault();
    const std::string code = locale.getLanguage();
    const std::string country = locale.getCountry();
    const std::string script = locale.getScript();
    if (code == "zh") {
        // Script or region is enough: "zh_Hant" and "zh_TW" are traditional, "zh_CN" is
        // simplified.
        const bool traditional = script == "Hant" || country == "TW" || country == "HK" || country == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Indonesian appears twice because "in" is the older code for "id".
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"fr", "French"},     {"de", "German"},    {"ko", "Korean"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"es", "Spanish"},   {"ja", "Japanese"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"tr", "Turkish"},
    };
    if (const auto found = names.find(code); found != names.end()) return found->second;
    if (code.empty()) return "Unknown";
    icu::UnicodeString display;
    // Asked for in English, to match the names above: "it" gives "Italian".
    locale.getDisplayLanguage(icu::Locale::getEnglish(), display);
    std::string name;
    display.toUTF8String(name);
    return name.empty() ? "Unknown" : name;
}

const std::vector<std::string>& Localization::knownLanguages() {
    EnsureLoaded(defaultLanguage());
    return S().mLanguages;
}

const std::unordered_map<std::string, std::vector<std::string>>& Localization::dictionary() {
    // With no stored language this loads for English, not for the device's language as the other
    // lookups do.
    EnsureLoaded("English");
    return S().mDictionary;
}

// Counts as loaded from here on, so the packaged table is no longer read on the first lookup. The
// language list is not touched, and Get reports missing data while that is empty.
void Localization::dictionary(std::unordered_map<std::string, std::vector<std::string>> value) {
    S().localizationHasBeenSet = true;
    S().mDictionary = std::move(value);
}

void Localization::ReplaceKey(const std::string& key, const std::string& value) {
    if (value.empty()) {
        S().mReplacement.erase(key);
    } else {
        S().mReplacement[key] = value;
    }
}

void Localization::ClearReplacements() { S().mReplacement.clear(); }

// Adds to the single-language texts, so a table row with a text still wins, and the next
// successful SelectLanguage clears it.
void Localization::Set(const std::string& key, const std::string& value) { S().mOldDictionary[key] = value; }

// Makes this the only known language, and Get resolves the index to 0 on its next call. Rows
// already in mDictionary stay and are still asked first.
void Localization::Set(const std::string& languageName, const std::map<std::string, std::string>& dictionary) {
    State& s = S();
    s.mLanguage = languageName;
    engine::Prefs::SetString(kLanguageKey, languageName);
    s.mOldDictionary = dictionary;
    s.localizationHasBeenSet = true;
    s.mLanguageIndex = -1;
    s.mLanguages = {languageName};
    RunOnLocalize();
    Broadcaster::Broadcast("OnLocalize");
}

void Localization::SetLanguageFile(const std::string& languageName, std::string bytes) {
    ByteReader reader(std::move(bytes));
    Set(languageName, reader.ReadDictionary());
}

void Localization::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return;
    std::string name(resourcePath);
    // The last part of the path is the language name: "Lang/English" loads English.
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    SetLanguageFile(name, *text);
}

bool Localization::LoadCSV(std::optional<std::string> bytes, bool merge) {
    State& s = S();
    if (!bytes) return false;
    ByteReader reader(std::move(*bytes));
    const auto* headerRow = reader.ReadCSV();
    // A header needs the key column and at least one language. Failing here leaves the table
    // loaded before untouched.
    if (!headerRow || headerRow->size < 2) return false;
    std::vector<std::string> header = ByteReader::Fields(*headerRow);
    // Drops the title of the key column: "KEY,English,French" leaves English and French, whose
    // positions match the row columns AddCSV fills.
    header.erase(header.begin());

    // With no language chosen yet, the full load below takes it from the preferences or the
    // device.
    if (s.mLanguage.empty()) s.localizationHasBeenSet = false;

    if (!merge || s.mLanguages.empty()) {
        // Merging into nothing is a full load, and duplicate keys then get their warning.
        merge = false;
        s.mDictionary.clear();
        s.mLanguages = header;
        if (!s.localizationHasBeenSet) {
            s.mLanguage = engine::Prefs::GetString(kLanguageKey, defaultLanguage());
            s.localizationHasBeenSet = true;
        }
        s.mLanguageIndex = -1;
        for (std::size_t i = 0; i < s.mLanguages.size(); ++i) {
            if (s.mLanguages[i] == s.mLanguage) s.mLanguageIndex = static_cast<int>(i);
        }
    } else {
        for (const std::string& name : header) {
            if (HasLanguage(name)) continue;
            s.mLanguages.push_back(name);
            for (auto& [key, texts] : s.mDictionary) {
                // Every row must stay as long as mLanguages. The new column starts with the first
                // language's text, so adding German to {"Yes", "Oui"} gives {"Yes", "Oui", "Yes"}
                // until a merged row replaces it.
                texts.push_back(texts.empty() ? std::string() : texts[0]);
            }
        }
    }

    while (const auto* record = reader.ReadCSV()) {
        if (record->size == 0) break;
        // A record without a text or without a key adds no row, but reading goes on; only one with
        // no fields ends it.
        if (record->size < 2 || (*record)[0].empty()) continue;
        AddCSV(ByteReader::Fields(*record), merge);
    }

    s.mMerging = merge;
    // Runs once all rows are in. Unlike SelectLanguage, a load does not broadcast "OnLocalize".
    RunOnLocalize();
    s.mMerging = false;
    return true;
}

bool Localization::LoadCSVResource(std::string_view resourcePath, bool merge) {
    const auto text = engine::Resources::LoadText(resourcePath);
    // Passing nothing on makes a missing resource end like an unreadable table: false, with the
    // current texts kept.
    if (!text) return LoadCSV(std::nullopt, merge);
    return LoadCSV(*text, merge);
}

bool Localization::HasLanguage(const std::string& name) {
    const auto& languages = S().mLanguages;
    return std::find(languages.begin(), languages.end(), name) != languages.end();
}

// The next lookup loads everything again, starting from the language in the preferences, which are
// not cleared. The texts are refreshed last, after the state and the hooks are gone.
void Localization::Reset() {
    S() = State{};
    loadFunction = nullptr;
    onLocalize = nullptr;
    test = false;
    OnChangeLanguage.Clear();
    engine::Text::RefreshKeyedTexts();
}
