// localization_pack <table.csv> <Settings.json> <out>: enciphers the plain
// localisation table with the cipher key and IV of the packed settings.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/StringCipher.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives nullopt,
// which stays distinct from an empty file.
std::optional<std::string> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A dotted key, either written flat or as nested objects.
std::string SettingText(const nlohmann::json& settings, const std::string& dotted) {
    // The flat spelling wins when both are present.
    if (settings.contains(dotted) && settings[dotted].is_string()) return settings[dotted].get<std::string>();
    const nlohmann::json* node = &settings;
    std::size_t start = 0;
    while (true) {
        // Takes one part per round: "localization.cipher_key_secret" gives "localization", with
        // the dot at 12, then the rest from 13, where no further dot ends the loop. A missing part
        // or a non-object on the way gives an empty string.
        const std::size_t dot = dotted.find('.', start);
        const std::string part = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object() || !node->contains(part)) return {};
        node = &(*node)[part];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node->is_string() ? node->get<std::string>() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    using Pavane::Quillet::Util::StringCipher;
    if (argc != 4) {
        std::cerr << "usage: localization_pack <table.csv> <Settings.json> <out>\n";
        return 2;
    }
    const auto table = ReadFile(argv[1]);
    const auto settingsText = ReadFile(argv[2]);
    if (!table || !settingsText) {
        // If both files are unreadable, the table is the one named.
        std::cerr << "localization_pack: cannot read " << (table ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // next.
    const auto settings = nlohmann::json::parse(*settingsText, nullptr, false);
    if (settings.is_discarded()) {
        std::cerr << "localization_pack: " << argv[2] << " is not valid JSON\n";
        return 1;
    }
    const auto key = StringCipher::ParseHexBlock(SettingText(settings, "localization.cipher_key_secret"));
    const auto iv = StringCipher::ParseHexBlock(SettingText(settings, "localization.cipher_iv_secret"));
    if (!key || !iv) {
        std::cerr << "localization_pack: localization.cipher_key_secret and localization.cipher_iv_secret must be 16 hex digits\n";
        return 1;
    }
    // Opening truncates the file, so it waits until every input has been checked and a bad key
    // leaves an earlier output untouched.
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << StringCipher::Encrypt(*table, *key, *iv);
    // Closing flushes what is still buffered, so a write that fails only at the end is also seen
    // by the check below.
    out.close();
    if (!out) {
        std::cerr << "localization_pack: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
