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
#include <vector>

namespace engine {

class Prefs {
public:
    enum class Health { Ok, DiskFull, Busy, Failing };
    // The kind a key holds. Unreadable: a row of the file whose value does not
    // fit its kind (written by something else); it answers no getter.
    enum class Kind { None, Int, Float, String, Unreadable };

    // Why a store could not be opened for writing.
    enum class Unwritable { No, ReadOnly, DiskFull, Other };

    // What the last Open found.
    struct OpenReport {
        bool damaged = false;            // the file was moved aside
        std::filesystem::path movedTo;   // where it went
        std::size_t salvaged = 0;        // rows carried into the fresh store
        std::string reason;
        // Not No when the store could not be opened for writing: what it
        // holds was read without writing (when it could be) and nothing of
        // this run is stored.
        Unwritable unwritable = Unwritable::No;
    };

    // Opens (creating when absent) the store file. Before any Open, and after
    // Close, the store lives in memory only, which is what unit tests get.
    // Open replaces what was held in memory with the file's content, and Close
    // starts an empty memory store. A damaged file is moved aside (see above);
    // a file that cannot be opened for writing (a read-only folder, a full
    // disk, no permission, locked) is left untouched: its rows are read
    // without writing where they can be, Open logs why, answers false and
    // the store stays in memory (LastOpen().unwritable says why).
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
    // Every key that starts with `prefix`, unreadable rows included, in key order.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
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
