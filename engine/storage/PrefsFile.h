// Opening the store's file: the connection set up for WAL and full sync, every
// row read, and the verdict on a file that cannot serve as the store.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/PrefsValue.h"

struct sqlite3;

namespace engine::prefs {

struct LoadResult {
    enum class Outcome {
        Ok,        // `db` is open and every row is in `values` / `unreadable`
        Damaged,   // not a store, damaged or of another schema; the rows read before the fault are kept
        Unusable,  // cannot be opened now (permission, locked, I/O); nothing is known of its content
    };
    Outcome outcome = Outcome::Unusable;
    sqlite3* db = nullptr;
    Values values;
    UnreadableRows unreadable;
    std::string reason;
};

LoadResult LoadStore(const std::filesystem::path& file);

// Renames the file aside as "<name>.damaged-YYYYMMDD-HHMMSS" (with a counter
// when taken), its write-ahead log beside it; the new path, or empty with
// `error` set when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine::prefs
