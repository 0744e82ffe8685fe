// Culture-aware letter casing through ICU.
#include "core/localization/LetterCase.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/localization/Localization.h"
#include "core/base/AsciiCase.h"
#include "core/util/Utils.h"

namespace {

// Turns UTF-8 into ICU's UTF-16 strings, changes the case by the rules of one locale and turns the
// result back. Apply picks the rule by LetterType, and its FIRST_LETTER case builds on
// UppercaseFirst. LocalizedTextFor puts a table lookup in front and the removal of colour tags
// behind. An empty locale id means ICU's default locale throughout.
icu::Locale LocaleFor(const std::string& id) {
    return id.empty() ? icu::Locale::getDefault() : icu::Locale(id.c_str());
}

// The length is passed along because a string_view need not end in a null. ICU puts U+FFFD in
// place of malformed bytes.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString TitleCaseWords(const icu::UnicodeString& text, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
    icu::UnicodeString out(text);
    // Without a word iterator ICU opens a title iterator of its own, so the text is still cased
    // when creation failed.
    if (U_FAILURE(status)) return out.toTitle(nullptr, locale);
    return out.toTitle(words.get(), locale);
}

}  // namespace

// CUSTOM, like a value outside the enum, returns the bytes given without a trip through ICU. The
// other cases work on the copy in unicode, and the length may change: "straße" in upper case is
// "STRASSE".
std::string LetterCase::Apply(std::string_view text, LetterType cap, const std::string& locale) {
    const icu::Locale culture = LocaleFor(locale);
    icu::UnicodeString unicode = FromUtf8(text);
    switch (cap) {
        case LetterType::EVERY_WORD:
            return ToUtf8(TitleCaseWords(unicode.toLower(culture), culture));
        case LetterType::LOWER:
            return ToUtf8(unicode.toLower(culture));
        case LetterType::UPPER:
            return ToUtf8(unicode.toUpper(culture));
        case LetterType::FIRST_LETTER:
            // Lowered first, so that "HELLO World" becomes "Hello world".
            return UppercaseFirst(ToUtf8(unicode.toLower(culture)), locale);
        case LetterType::CUSTOM:
            break;
    }
    return std::string(text);
}

std::string LetterCase::UppercaseFirst(std::string_view text, const std::string& locale) {
    if (text.empty()) return {};
    const icu::Locale culture = LocaleFor(locale);
    const icu::UnicodeString unicode = FromUtf8(text);
    // Steps over one code point, which is one or two UTF-16 units, so a surrogate pair is not cut
    // in half.
    const int32_t firstEnd = unicode.moveIndex32(0, 1);
    icu::UnicodeString first(unicode, 0, firstEnd);
    first.toUpper(culture);
    // Joined from two parts because the upper-case form can be longer than the original: "ß"
    // becomes "SS".
    return ToUtf8(first + icu::UnicodeString(unicode, firstEnd));
}

std::string LetterCase::LocalizedTextFor(const std::string& key, LetterType cap, const std::string& locale) {
    // AddCSV stores its keys in lower case, so the key is lowered to match. A key with no text
    // comes back lowered as well: "Btn_OK" is then cased from "btn_ok".
    const std::string text = Localization::Get(Pavane::Quillet::Util::AsciiLower(key), "");
    return Pavane::Quillet::Util::Utils::FormatColorText(Apply(text, cap, locale));
}
