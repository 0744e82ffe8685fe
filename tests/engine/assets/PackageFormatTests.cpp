// The package formats: safe names, bundle scrambling and reading, manifests.
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetName.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleReadStream.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/Sha256.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;

TEST(AssetName, OnlyPlainFileNamesPass) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"cat_01", true},      {"cat-01.bundle", true}, {"V110", true},     {"...x", true},
        {"", false},           {".", false},            {"..", false},      {"../x", false},
        {"a/b", false},        {"a\\b", false},         {"a b", false},     {"%2e%2e", false},
        {"caf\xC3\xA9", false}, {std::string("a\0b", 3), false}, {std::string(201, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeAssetName(c.name), c.safe) << '"' << c.name << '"';
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

std::filesystem::path WriteFile(const test::TempFolder& folder, const std::string& name, const std::string& bytes) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(BundleFormat, ScrambledDataStartsAtFixedOffsetAndReadsBackInAnyChunking) {
    const std::string payload = RandomBytes(5000, 1);
    const std::string file = BundleFormat::Encode(payload, "key", BundleFormat::NonceFor("cat"));
    ASSERT_EQ(file.size(), BundleFormat::kDataOffset + payload.size());
    EXPECT_EQ(file.substr(0, 8), "VTBMBDL1");
    EXPECT_NE(file.substr(BundleFormat::kDataOffset), payload) << "the data is scrambled";

    test::TempFolder folder("bundle");
    const auto path = WriteFile(folder, "cat.bundle", file);
    for (std::size_t chunk : {1u, 63u, 64u, 1000u, 1024u, 4097u, 10000u}) {
        BundleReadStream stream;
        std::string error;
        ASSERT_TRUE(stream.Open(path, "key", error)) << error;
        EXPECT_EQ(stream.Length(), payload.size());
        std::string read;
        std::vector<std::uint8_t> buffer(chunk);
        while (std::size_t n = stream.Read(buffer.data(), buffer.size())) read.append(buffer.begin(), buffer.begin() + n);
        EXPECT_TRUE(stream.AtEnd());
        EXPECT_EQ(read, payload) << "chunk " << chunk;
    }
}

TEST(BundleFormat, WrongKeyOrHeaderDoesNotGiveThePayload) {
    const std::string payload = RandomBytes(300, 2);
    test::TempFolder folder("bundle");
    const auto good = WriteFile(folder, "a.bundle", BundleFormat::Encode(payload, "key", BundleFormat::NonceFor("a")));
    const auto bad = WriteFile(folder, "b.bundle", "NOTABUNDLE-------" + payload);
    const auto shortFile = WriteFile(folder, "c.bundle", "VTBMBDL1");

    BundleReadStream stream;
    std::string error;
    ASSERT_TRUE(stream.Open(good, "other key", error));
    std::string read(payload.size(), '\0');
    stream.Read(reinterpret_cast<std::uint8_t*>(read.data()), read.size());
    EXPECT_NE(read, payload);

    for (const auto& path : {bad, shortFile, folder / "missing.bundle"}) {
        BundleReadStream refused;
        EXPECT_FALSE(refused.Open(path, "key", error)) << path;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PackageManifest, UnsafeOrIncompleteEntriesAreDropped) {
    const std::string digest(64, 'a');
    const std::string json = R"({"package":"BgResources","version":"V3","assets":[
        {"name":"cat","bundle":"cat.bundle","size":10,"sha256":")" + digest + R"("},
        {"name":"../x","bundle":"x.bundle","size":10,"sha256":")" + digest + R"("},
        {"name":"ok","bundle":"../../evil","size":10,"sha256":")" + digest + R"("},
        {"name":"..","bundle":"dots","size":10,"sha256":")" + digest + R"("},
        {"name":"nosize","bundle":"n.bundle","sha256":")" + digest + R"("},
        {"name":"negative","bundle":"n.bundle","size":-4,"sha256":")" + digest + R"("},
        {"name":"badsha","bundle":"b.bundle","size":1,"sha256":"XYZ"},
        {"name":"cat","bundle":"dup.bundle","size":1,"sha256":")" + digest + R"("},
        "not an object",
        {"name":"dog","bundle":"dog.bundle","size":0,"sha256":")" + digest + R"("}]})";
    std::string error;
    auto manifest = PackageManifest::Parse(json, error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->package, "BgResources");
    EXPECT_EQ(manifest->version, "V3");
    ASSERT_EQ(manifest->assets.size(), 2u);
    EXPECT_EQ(manifest->Find("cat")->bundle, "cat.bundle");
    EXPECT_TRUE(manifest->Find("dog"));
    EXPECT_FALSE(manifest->Find("../x"));
    EXPECT_FALSE(manifest->Find("ok"));
}

TEST(PackageManifest, MalformedTextIsRefusedAndOutputReadsBack) {
    std::string error;
    for (const char* text : {"", "not json", "[]", R"({"assets":{}})", R"({"version":"1"})"}) {
        EXPECT_FALSE(PackageManifest::Parse(text, error)) << text;
    }
    PackageManifest manifest;
    manifest.package = "P";
    manifest.version = "7";
    manifest.assets.push_back({"a", "a.bundle", 12, std::string(64, 'f')});
    auto back = PackageManifest::Parse(manifest.ToJson(), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->assets.size(), 1u);
    EXPECT_EQ(back->assets[0].size, 12u);
    EXPECT_EQ(back->assets[0].sha256, std::string(64, 'f'));
    EXPECT_EQ(PackageManifest::ManifestFileName("P", "7"), "P_7.json");
    EXPECT_EQ(PackageManifest::VersionFileName("P"), "P.version");
}

TEST(PackageManifest, ManyBadEntriesCostOneLogLinePerKindOfFaultWithItsCount) {
    const std::string digest(64, 'a');
    std::string json = R"({"assets":[)";
    for (int i = 0; i < 100000; ++i) json += "1,";
    for (int i = 0; i < 3; ++i) json += R"({"name":"../x","bundle":"x","size":1,"sha256":")" + digest + R"("},)";
    json += R"({"name":"a","bundle":"a","size":1,"sha256":")" + digest + R"("},)";
    json += R"({"name":"a","bundle":"b","size":1,"sha256":")" + digest + R"("}]})";
    std::vector<std::string> lines;
    {
        ScopedLogSink sink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
        std::string error;
        auto manifest = PackageManifest::Parse(json, error);
        ASSERT_TRUE(manifest) << error;
        EXPECT_EQ(manifest->assets.size(), 1u);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Asset manifest: 100000 entries are not objects; dropped");
    EXPECT_EQ(lines[1], R"(Asset manifest: 3 entries have an unsafe name; refused (the first: "../x" / "x"))");
    EXPECT_EQ(lines[2], R"(Asset manifest: 1 entries repeat an earlier name; the first is kept (the first: "a"))");
}

}  // namespace
