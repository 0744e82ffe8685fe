// The localisation table: loading, lookups with their fallbacks, language
// selection and its events.
#include "tests/core/localization/LocalizationFixture.h"

#include <algorithm>

#include <unicode/locid.h>

namespace {

// Several tests share these rows, so one changed cell can move more than one expectation. The
// blank_german row has two spaces in its German cell, short ends after English, and the last row
// has no key. In multi the English cell holds a real line break inside quotes, while the German
// one holds a backslash and an n that loading must turn into a line break.
const char* kTable =
    "KEY,English,German,Turkish\n"
    "title,Title,Titel,Başlık\n"
    "blank_german,Only English,  ,Sadece\n"
    "short,Short\n"
    "ONLY_TURKISH,,,Türkçe\n"
    "level,\"Level {0} of {1}\",\"Stufe {0} von {1}\",\"Seviye {0}/{1}\"\n"
    "multi,\"Two\nlines\",Zwei\\nZeilen,İki\n"
    "title,Title again,Titel wieder,Başlık yine\n"
    ",no key,kein,yok\n";

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class LocalizationTest : public LocalizationFixture {};

TEST_F(LocalizationTest, get_fallback_matrix) {
    WritePackedTable(kTable);
    struct Case {
        std::string language, key, defaultValue, expected;
    };
    // Language columns count from zero, so column 1 is German. A blank or missing cell falls back
    // to column 1, then to the default, and an empty default gives the key itself: Turkish "short"
    // has neither a Turkish nor a German cell, so it answers "Default" or "short". Its English
    // text is not used.
    const std::vector<Case> cases = {
        {"German", "title", "", "Titel wieder"},         // the later of two rows wins
        {"English", "title", "x", "Title again"},
        {"German", "blank_german", "x", "x"},             // blank, and column 1 is that same blank cell
        {"Turkish", "short", "Default", "Default"},        // short row, column 1 missing too: the default
        {"Turkish", "short", "", "short"},
        {"English", "only_turkish", "Default", "Default"}, // blank, and blank in column 1
        {"German", "missing", "Default", "Default"},
        {"German", "missing", "", "missing"},
        {"German", "TITLE", "Default", "Default"},         // lookups compare exactly
        {"German", "multi", "", "Zwei\nZeilen"},
        {"English", "multi", "", "Two\nlines"},
        {"Klingon", "title", "", "Title again"},           // unknown language: the first column
    };
    for (const auto& c : cases) {
        // Reset drops what the previous case loaded, so the next Get starts again from the
        // language stored on the line below.
        Localization::Reset();
        engine::Prefs::SetString("Language", c.language);
        EXPECT_EQ(Localization::Get(c.key, c.defaultValue), c.expected) << c.language << " " << c.key;
    }
}

// The fallback goes to German as the second language column, ahead of both the English text and
// the default "x".
TEST_F(LocalizationTest, blank_cell_shows_the_second_language_column) {
    WritePackedTable("KEY,English,German,Turkish\nk,English text,German text,\n");
    engine::Prefs::SetString("Language", "Turkish");
    EXPECT_EQ(Localization::Get("k", "x"), "German text");
}

TEST_F(LocalizationTest, replacements_come_first_and_can_be_removed) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "English");
    Localization::ReplaceKey("title", "Override");
    EXPECT_EQ(Localization::Get("title", ""), "Override");
    Localization::ReplaceKey("title", "");
    EXPECT_EQ(Localization::Get("title", ""), "Title again");
}

TEST_F(LocalizationTest, loading_lowers_keys_skips_keyless_rows_and_warns_on_duplicates) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "English");
    // This answer alone proves little, since a key absent from the table gives itself back too.
    // Exists on the next line shows that the row was loaded under its lowered key.
    EXPECT_EQ(Localization::Get("only_turkish", ""), "only_turkish");
    EXPECT_TRUE(Localization::Exists("only_turkish"));
    EXPECT_FALSE(Localization::Exists(""));
    EXPECT_TRUE(Contains(lines_, "Localization key 'title' is already present"));
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "German", "Turkish"}));
}

TEST_F(LocalizationTest, unknown_language_warns_and_takes_the_first_column) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "Klingon");
    EXPECT_EQ(Localization::Get("title", ""), "Title again");
    EXPECT_TRUE(Contains(lines_, "Language not found: Klingon"));
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(LocalizationTest, keys_load_the_same_under_a_turkish_locale) {
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr_TR"), status);
    WritePackedTable("KEY,English\nTIP_INFO,Info\n");
    engine::Prefs::SetString("Language", "English");
    EXPECT_EQ(Localization::Get("tip_info", "missing"), "Info");
    // The default locale belongs to the whole process. A failed EXPECT_EQ does not leave the test,
    // so the old locale is still put back for later tests.
    icu::Locale::setDefault(saved, status);
}

TEST_F(LocalizationTest, no_table_answers_the_default_and_logs) {
    struct Case {
        const char* name;
        const char* packed;  // nullptr: no resource at all
    };
    const std::vector<Case> cases = {
        {"missing", nullptr},
        {"not base64", "%%% not base64 %%%"},
        {"bad padding", "MRdmkZN8Bno="},
        {"header only one cell", nullptr},
    };
    for (const auto& c : cases) {
        Localization::Reset();
        std::filesystem::remove(root_ / "Localization2.txt");
        // This case is told by its name because its packed field is nullptr, like that of the
        // first case. Its table has a KEY column but no language column, which counts as no data.
        if (std::string(c.name) == "header only one cell") {
            WritePackedTable("KEY\nk\n");
        } else if (c.packed) {
            WriteResource("Localization2.txt", c.packed);
        }
        // The file changes from case to case under the same name, so a cached copy has to go
        // before the next lookup.
        engine::Resources::ClearCache();
        lines_.clear();
        engine::Prefs::SetString("Language", "English");
        EXPECT_EQ(Localization::Get("title", "Default"), "Default") << c.name;
        EXPECT_EQ(Localization::Get("title", ""), "title") << c.name;
        EXPECT_TRUE(Contains(lines_, "No localization data present")) << c.name;
    }
}

TEST_F(LocalizationTest, a_one_language_file_stands_in_for_a_missing_table) {
    // Without a table, the file named after the selected language is read as key=value lines, and
    // a backslash and n in it becomes a line break.
    WriteResource("German.txt", "// texts\ntitle = Titel\nhello=Hallo\\nWelt\n");
    engine::Prefs::SetString("Language", "German");
    EXPECT_EQ(Localization::Get("hello", ""), "Hallo\nWelt");
    EXPECT_EQ(Localization::Get("absent", "Default"), "Default");
    EXPECT_EQ(Localization::knownLanguages(), std::vector<std::string>{"German"});
}

TEST_F(LocalizationTest, a_hostile_stored_language_is_never_used_as_a_resource_path) {
    const auto outside = root_.parent_path() / "localization_outside.txt";
    // The one-language fallback takes its file name from the stored language, so this name would
    // lead to a real file one folder above the root, and Get would answer "Stolen". The temporary
    // stream closes at the end of the statement, so the text is written before the lookup.
    std::ofstream(outside) << "title=Stolen\n";
    engine::Prefs::SetString("Language", "../localization_outside");
    EXPECT_EQ(Localization::Get("title", "Default"), "Default");
    std::filesystem::remove(outside);
}

TEST_F(LocalizationTest, test_mode_reads_the_plain_table) {
    WriteResource("Localization.csv", "KEY,English\ntitle,Plain title\n");
    Localization::test = true;
    engine::Prefs::SetString("Language", "English");
    EXPECT_EQ(Localization::Get("title", ""), "Plain title");
}

TEST_F(LocalizationTest, format_fills_placeholders) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "German");
    EXPECT_EQ(Localization::Format("level", 3, 10), "Stufe 3 von 10");
    // A key that the table lacks serves as the format text itself.
    EXPECT_EQ(Localization::Format("missing {0}", "x"), "missing x");
    EXPECT_EQ(Localization::Format("level", 1), "Stufe {0} von {1}");  // too few arguments: logged, unformatted
}

TEST_F(LocalizationTest, changing_the_language_raises_the_event_once) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "English");
    std::vector<std::string> changes;
    int localized = 0;
    Localization::OnChangeLanguage.Add([&](const std::string& name) { changes.push_back(name); });
    Pavane::Quillet::Base::Broadcaster::AddListener("OnLocalize", [&] { ++localized; });

    EXPECT_EQ(Localization::language(), "English");
    // Taken after the first language() call, so any OnLocalize raised by the initial load is left
    // out and the count covers only the selections below.
    const int localizedAtStart = localized;
    Localization::language("German");
    Localization::language("German");
    EXPECT_EQ(changes, std::vector<std::string>{"German"});
    EXPECT_EQ(localized, localizedAtStart + 1);
    EXPECT_EQ(engine::Prefs::GetString("Language"), "German");
    EXPECT_EQ(Localization::Get("title", ""), "Titel wieder");

    Localization::language("English");
    EXPECT_EQ(changes, (std::vector<std::string>{"German", "English"}));
    EXPECT_EQ(Localization::Get("title", ""), "Title again");
}

TEST_F(LocalizationTest, the_selected_language_survives_a_restart) {
    WritePackedTable(kTable);
    engine::Prefs::SetString("Language", "English");
    Localization::language("Turkish");
    Localization::Reset();  // a new run, same preferences
    EXPECT_EQ(Localization::Get("title", ""), "Başlık yine");
}

}  // namespace
