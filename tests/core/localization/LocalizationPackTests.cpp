// The packed table that the build makes deciphers to its plain source with
// the key and IV of the packed settings, and the game reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/localization/Localization.h"
#include "core/util/StringCipher.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"

using Pavane::Quillet::Util::StringCipher;

namespace {

// A file that cannot be opened marks the test as failed and yields an empty string. The check is
// an EXPECT because GoogleTest's ASSERT macros need a function returning void.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Reads the settings, the plain table and the packed table anew for each test, without going
// through the engine's settings or resource cache.
class LocalizationPack : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = nlohmann::json::parse(ReadFile(GAME_RESOURCE_DIR "/Config/Settings.json"));
        source_ = ReadFile(GAME_RESOURCE_DIR "/../tools/localization/Localization.csv");
        packed_ = ReadFile(GAME_GENERATED_RESOURCE_DIR "/Localization2.txt");
    }

    nlohmann::json settings_;
    std::string source_;
    std::string packed_;
};

TEST_F(LocalizationPack, packed_table_deciphers_to_the_source) {
    const auto key = StringCipher::ParseHexBlock(settings_["localization"]["cipher_key_secret"].get<std::string>());
    const auto iv = StringCipher::ParseHexBlock(settings_["localization"]["cipher_iv_secret"].get<std::string>());
    // Both values are tested before they are dereferenced below, so text that does not parse as a
    // block ends the test here.
    ASSERT_TRUE(key && iv);
    // Without this, an empty source and an empty deciphered text would compare as equal and pass.
    ASSERT_FALSE(source_.empty());
    EXPECT_EQ(StringCipher::Decrypt(packed_, *key, *iv), source_);
    // The build also leaves a plain copy beside the packed table, and it must match the source
    // byte for byte.
    EXPECT_EQ(ReadFile(GAME_GENERATED_RESOURCE_DIR "/Localization.csv"), source_);
}

TEST_F(LocalizationPack, the_game_reads_every_language_of_the_packed_table) {
    // SetUp only parsed the settings file; the game's own lookup reads the engine's settings, so
    // the key and IV are handed over before the first Get.
    engine::Settings::Set("localization.cipher_key_secret", settings_["localization"]["cipher_key_secret"]);
    engine::Settings::Set("localization.cipher_iv_secret", settings_["localization"]["cipher_iv_secret"]);
    const auto savedRoots = engine::Resources::Roots();
    // The generated folder becomes the only root, so the table can come from nowhere else.
    // Clearing the cache, preferences and table then makes the next Get load it afresh.
    engine::Resources::SetRoots({GAME_GENERATED_RESOURCE_DIR});
    engine::Resources::ClearCache();
    engine::Prefs::DeleteAll();
    Localization::Reset();

    engine::Prefs::SetString("Language", "English");
    EXPECT_EQ(Localization::Get("loading", ""), "Loading");
    const std::vector<std::string> languages = Localization::knownLanguages();
    EXPECT_EQ(languages.size(), 12u);
    for (const auto& language : languages) {
        Localization::language(language);
        // The key is "loading" and the English text "Loading", so comparing with the key catches a
        // lookup that merely hands the key back.
        EXPECT_NE(Localization::Get("loading", ""), "loading") << language;
    }

    // The checks above are all EXPECTs, so a failed one still reaches this clean-up. An ASSERT
    // there would leave the changed roots and settings to later tests.
    Localization::Reset();
    engine::Prefs::DeleteAll();
    engine::Resources::SetRoots(savedRoots);
    engine::Resources::ClearCache();
    engine::Settings::Reset();
}

// Every "key" a template's text or localised text carries, with its file.
void CollectKeys(const nlohmann::json& value, const std::string& file, std::set<std::pair<std::string, std::string>>& keys) {
    if (value.is_object()) {
        const auto type = value.find("type");
        const auto key = value.find("key");
        // Both iterators are compared with end() before use, and the type must be a string, so
        // objects with other uses of "type" or "key" are passed over.
        if (type != value.end() && type->is_string() && (*type == "Text" || *type == "LocalizedText") &&
            key != value.end() && key->is_string()) {
            // The set holds pairs of key and file: a key repeated within one file is checked once,
            // but one used in two files is reported for each.
            keys.emplace(key->get<std::string>(), file);
        }
        // Descends even into an object that has just matched, because a keyed entry can sit at any
        // depth of a template.
        for (const auto& item : value.items()) CollectKeys(item.value(), file, keys);
    } else if (value.is_array()) {
        for (const auto& item : value) CollectKeys(item, file, keys);
    }
}

TEST_F(LocalizationPack, every_key_of_a_template_has_a_text_in_every_language) {
    std::set<std::pair<std::string, std::string>> keys;
    for (const char* folder : {"/Prefabs", "/Scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_RESOURCE_DIR + std::string(folder))) {
            if (entry.path().extension() != ".json") continue;
            CollectKeys(nlohmann::json::parse(ReadFile(entry.path().string())), entry.path().filename().string(), keys);
        }
    }
    // If the scan found no keys, the loop below would check nothing and still pass.
    ASSERT_FALSE(keys.empty());
    Localization::Reset();
    // Loads the plain source directly, so this test needs no cipher key and no resource roots.
    ASSERT_TRUE(Localization::LoadCSV(source_));
    const auto& table = Localization::dictionary();
    const std::size_t languages = Localization::knownLanguages().size();
    EXPECT_EQ(languages, 12u);
    for (const auto& [key, file] : keys) {
        const auto row = table.find(key);
        if (row == table.end()) {
            ADD_FAILURE() << file << ": no row for \"" << key << "\"";
            // Goes on to the next key, so one run reports every missing row.
            continue;
        }
        // The loop below indexes the row by language number, so a shorter row has to stop the test
        // before it is read past its end.
        ASSERT_EQ(row->second.size(), languages) << key;
        for (std::size_t i = 0; i < languages; ++i) {
            EXPECT_FALSE(row->second[i].empty()) << file << ": \"" << key << "\" has no " << Localization::knownLanguages()[i];
        }
    }
    // The table is shared by the whole process and would otherwise stay loaded for the next test.
    Localization::Reset();
}

}  // namespace
