// A localisation table in a temporary resource folder, with the cipher key
// set and the preferences, bus and table state cleared around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/Broadcaster.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"

class LocalizationFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this has to call it first, since WriteResource needs root_
    // to exist.
    void SetUp() override {
        // Set before any table is written, because the packed text and its later reading must use
        // the same key and IV.
        engine::Settings::Set("localization.cipher_key_secret", "5E919356A62673FD");
        engine::Settings::Set("localization.cipher_iv_secret", "5E919356A62673FD");
        engine::Prefs::DeleteAll();
        Localization::Reset();
        Pavane::Quillet::Base::Broadcaster::RemoveAllListeners();
        // Naming the folder after the test keeps differently named tests apart when they run at
        // the same time. The removal below clears what an interrupted run left behind.
        root_ = std::filesystem::temp_directory_path() /
                ("localization_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Roots belong to the whole process, so they are saved before being replaced and put back
        // in TearDown.
        savedRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots({root_});
        // The cache may hold a text of the same name from the previous roots, which would hide
        // this folder's table.
        engine::Resources::ClearCache();
    }

    void TearDown() override {
        engine::Resources::SetRoots(savedRoots_);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root_);
        Localization::Reset();
        Pavane::Quillet::Base::Broadcaster::RemoveAllListeners();
        engine::Prefs::DeleteAll();
        engine::Settings::Reset();
    }

    void WriteResource(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
        // The stream above has already closed, so the next load reads the full new text, even when
        // a test rewrites a resource it has read before.
        engine::Resources::ClearCache();
    }

    void WritePackedTable(const std::string& csv) {
        WriteResource("Localization2.txt", Pavane::Quillet::Util::Utils::Crypt(csv));
    }

    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); }};
    std::vector<std::string> lines_;
    std::filesystem::path root_;
    std::vector<std::filesystem::path> savedRoots_;
};
