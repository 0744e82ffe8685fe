// Preferences store: int, float and string values by key, on SQLite in the data
// folder. Reads are answered from memory. Writes go to the store's one writer
// thread in call order, so no frame waits for the disk; a newer value of a key
// replaces one not yet written, and every value is on disk (one transaction
// per gathered burst, synchronous=FULL in WAL mode) within 50 ms of the call
// while the disk takes writes.
//
// When the disk refuses a write (full, the file locked by another program, an
// I/O error) nothing is dropped: the values stay in memory and the writer tries
// again later, until a write succeeds. The store's health goes from Ok to the
// failure and back; Pump, on the main thread, logs each change once and tells
// the listener.
//
// A file that cannot be read as a store (not a database, damaged pages, another
// schema) is moved aside under a dated name, and a fresh store starts with
// every row that could still be read from it. The fresh store is whole on disk
// before the damaged file moves: a run killed meanwhile loses neither, and the
// next Open finishes the swap.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    enum class Health { Ok, DiskFull, Busy, Failing };
    // The kind a key holds. Unreadable: a row of the file whose value does not
    // fit its kind (written by something else); it answers no getter.
    enum class Kind { None, Int, Float, String, Unreadable };

    // What the last Open found.
    struct OpenReport {
        bool damaged = false;            // the file was moved aside
        std::filesystem::path movedTo;   // where it went
        std::size_t salvaged = 0;        // rows carried into the fresh store
        std::string reason;
    };

    // Opens (creating when absent) the store file. Before any Open, and after
    // Close, the store lives in memory only, which is what unit tests get.
    // Open replaces what was held in memory with the file's content, and Close
    // starts an empty memory store. A damaged file is moved aside (see above);
    // a file that cannot be opened at all (no permission, locked) is left
    // untouched: Open logs the error, answers false and stays in memory.
    static bool Open(const std::filesystem::path& databaseFile);
    // Writes what is pending (waiting a few seconds at most), then stops the writer.
    static void Close();
    static bool IsPersistent();
    static const OpenReport& LastOpen();

    // An int, a float and a string are distinct kinds: reading a key stored as
    // another kind answers the default. A set replaces the key's value and kind.

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // False for unreadable rows.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static Kind KindOf(const std::string& key);
    // The value under the key of whatever kind, as text (numbers in decimal;
    // an unreadable row's bytes as they are); nothing when the key is absent.
    static std::optional<std::string> AsText(const std::string& key);

    // Waits until every value set before the call is on disk: true then; false
    // when a write failed meanwhile or the time ran out. For quitting and tests;
    // frames never call it.
    static bool Flush(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Main thread, once a frame: logs a change of health once and tells the listener.
    static void Pump();
    using HealthListener = std::function<void(Health health, const std::string& detail)>;
    static void SetHealthListener(HealthListener listener);
    // As last pumped.
    static Health CurrentHealth();
    static std::string_view ToString(Health health);

    // Tests: the file may not grow beyond `pages` pages (the disk is full from
    // there); 0 lifts the limit. Every write after the call sees it.
    static void SetPageLimitForTesting(int pages);
};

}  // namespace engine
