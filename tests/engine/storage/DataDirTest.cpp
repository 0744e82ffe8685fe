// The data folder: a chosen folder is created; the default is SDL's pref path for the game.
#include "engine/storage/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"

using engine::DataDir;

namespace {

// Checks that DataDir answers a chosen folder or the default one and creates it on disk, each test
// ending with an empty Set so that its choice does not reach the next.
TEST(DataDirTest, a_chosen_folder_is_created_and_answered) {
    storage_test::TempFolder folder;
    const auto chosen = folder.Path() / "players" / "one";
    DataDir::Set(chosen);
    EXPECT_EQ(DataDir::Get(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    DataDir::Set({});
}

TEST(DataDirTest, the_default_is_the_games_pref_path) {
    storage_test::TempFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    DataDir::Set({});
    // SDL builds the path from the base folder, the organization and the application.
    const auto expected = folder.Path() / "Vorn" / "VornTesselBrightMuse";
    EXPECT_EQ(DataDir::Get(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    DataDir::Set({});
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
