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
// Every row of a store that cannot be opened for writing, read without
// writing anything beside it; the connection is closed again (`db` is null).
// Unusable when there is no such file or it cannot be read either.
LoadResult ReadOnlyStore(const std::filesystem::path& file);

// Renames the file aside as "<name>.damaged-YYYYMMDD-HHMMSS" (with a counter
// when taken), its write-ahead log beside it; the new path, or empty with
// `error` set when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

// A fresh store for a damaged file is built under the first name and takes
// the second once it holds every row that could be read: a store found under
// "<name>.fresh" is complete.
std::filesystem::path BuildingPath(const std::filesystem::path& file);
std::filesystem::path FreshPath(const std::filesystem::path& file);
// Renames a closed store with its write-ahead log (the log first, so that no
// moment leaves the file under the new name without it); false with `error`
// set when it could not be moved, the store then as it was.
bool RenameStore(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
// Removes a closed store with its log and index.
void RemoveStore(const std::filesystem::path& file);

}  // namespace engine::prefs
