// The localisation table: one CSV text with a column per language, packed
// enciphered as "Localization2" (plain "Localization" in test mode). Every
// visible text is looked up by lower-case key with a default from the caller.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Signal.h"
#include "core/util/CompositeFormat.h"

class Localization {
public:
    using LoadFunction = std::function<std::optional<std::string>(const std::string& name)>;

    // Used instead of the packed resources when set.
    static LoadFunction loadFunction;
    // Runs after a (re)load or a language selection.
    static std::function<void()> onLocalize;
    // Loads the plain table "Localization" instead of the enciphered one.
    static bool test;
    // Raised with the new language name after the language changes.
    static Pavane::Quillet::Base::Signal<const std::string&> OnChangeLanguage;

    // The text for the key in the selected language, else the default, else
    // (default "") the key itself. Never empty-handed, even without a table.
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Localize(const std::string& key) { return Get(key, ""); }
    // Get(key, "") with {0}, {1} ... replaced by the arguments.
    template <class... Args>
    static std::string Format(const std::string& key, const Args&... args) {
        return FormatWith(key, {Pavane::Quillet::Util::FormatArg(args)...});
    }
    static std::string FormatWith(const std::string& key, const std::vector<Pavane::Quillet::Util::FormatArg>& args);
    static bool Exists(const std::string& key);

    // The selected language; reading it first time loads the table for the
    // stored "Language" (default: the system language).
    static std::string language();
    // Selects another language column and raises OnChangeLanguage; the same value does nothing.
    static void language(const std::string& value);
    static std::string defaultLanguage();
    static const std::vector<std::string>& knownLanguages();
    static const std::unordered_map<std::string, std::vector<std::string>>& dictionary();
    static void dictionary(std::unordered_map<std::string, std::vector<std::string>> value);
    static bool isActive() { return true; }

    static void ReplaceKey(const std::string& key, const std::string& value);
    static void ClearReplacements();
    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& languageName, const std::map<std::string, std::string>& dictionary);
    // key=value lines of a one-language file.
    static void SetLanguageFile(const std::string& languageName, std::string bytes);
    static void Load(std::string_view resourcePath);
    static bool LoadCSV(std::optional<std::string> bytes, bool merge = false);
    static bool LoadCSVResource(std::string_view resourcePath, bool merge = false);
    static bool HasLanguage(const std::string& name);

    // Forgets the table, the selection and the hooks (a fresh start for tests).
    static void Reset();
};
