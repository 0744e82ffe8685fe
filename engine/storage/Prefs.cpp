// Preferences on SQLite. Every value is mirrored in a map so reads never touch
// the disk; every write is one autocommit statement with synchronous=FULL in WAL
// mode, so it is on disk before the call returns.
#include "engine/storage/Prefs.h"

#include <sqlite3.h>

#include <unordered_map>
#include <variant>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The stored kind of a value; kept in its own column so that an int, a float
// and a string under the same key are never mistaken for one another.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

struct PrefsState {
    std::unordered_map<std::string, Value> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

void CloseDb(PrefsState& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.erase);
    sqlite3_finalize(s.eraseAll);
    s.upsert = s.erase = s.eraseAll = nullptr;
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    LogError(std::string("Prefs: ") + sql + " failed: " + (error ? error : DbError(db)));
    sqlite3_free(error);
    return false;
}

// Reads every row into `out`. A row whose stored type does not fit its kind
// (written by something else) is skipped with a warning rather than guessed at.
bool LoadAll(sqlite3* db, std::unordered_map<std::string, Value>& out) {
    Statement select;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr) != SQLITE_OK) {
        LogError("Prefs: cannot read the store: " + DbError(db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.stmt, 0)));
        int kind = sqlite3_column_int(select.stmt, 1);
        int type = sqlite3_column_type(select.stmt, 2);
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
            out[key] = static_cast<int>(sqlite3_column_int64(select.stmt, 2));
        } else if (kind == static_cast<int>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            out[key] = static_cast<float>(sqlite3_column_double(select.stmt, 2));
        } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            out[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.stmt, 2)));
        } else {
            LogWarning("Prefs: skipped the unreadable entry \"" + key + "\"");
        }
    }
    if (rc != SQLITE_DONE) {
        LogError("Prefs: cannot read the store: " + DbError(db));
        return false;
    }
    return true;
}

void Store(const std::string& key, Value value) {
    auto& s = State();
    if (s.db) {
        sqlite3_stmt* st = s.upsert;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, static_cast<int>(value.index()));
        if (auto* i = std::get_if<int>(&value)) {
            sqlite3_bind_int64(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            LogError("Prefs: cannot store \"" + key + "\": " + DbError(s.db));
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    // The running game keeps the value even when the disk refused it; the error above says so.
    s.values[key] = std::move(value);
}

template <typename T>
T Read(const std::string& key, T defaultValue) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& databaseFile) {
    auto& s = State();
    CloseDb(s);
    s.values.clear();

    std::error_code ec;
    if (databaseFile.has_parent_path()) std::filesystem::create_directories(databaseFile.parent_path(), ec);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        LogError("Prefs: cannot open " + databaseFile.string() + ": " + DbError(db));
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);

    std::unordered_map<std::string, Value> loaded;
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
              Exec(db,
                   "CREATE TABLE IF NOT EXISTS prefs ("
                   "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
              LoadAll(db, loaded);
    if (ok) {
        ok = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.erase,
                                nullptr) == SQLITE_OK &&
             sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &s.eraseAll, nullptr) ==
                 SQLITE_OK;
        if (!ok) LogError("Prefs: cannot prepare the store: " + DbError(db));
    }
    s.db = db;
    if (!ok) {
        // The file is left exactly as it was: a store that cannot be read is never overwritten.
        LogError("Prefs: " + databaseFile.string() + " is unusable; preferences stay in memory");
        CloseDb(s);
        return false;
    }
    s.values = std::move(loaded);
    LogInfo("Prefs: opened " + databaseFile.string() + " with " + std::to_string(s.values.size()) + " keys");
    return true;
}

void Prefs::Close() {
    auto& s = State();
    CloseDb(s);
    s.values.clear();
}

bool Prefs::IsPersistent() { return State().db != nullptr; }

int Prefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }

float Prefs::GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) { Store(key, value); }

void Prefs::SetFloat(const std::string& key, float value) { Store(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool Prefs::HasKey(const std::string& key) { return State().values.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    auto& s = State();
    if (s.db) {
        sqlite3_reset(s.erase);
        sqlite3_bind_text(s.erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s.erase) != SQLITE_DONE) {
            LogError("Prefs: cannot delete \"" + key + "\": " + DbError(s.db));
        }
        sqlite3_reset(s.erase);
        sqlite3_clear_bindings(s.erase);
    }
    s.values.erase(key);
}

void Prefs::DeleteAll() {
    auto& s = State();
    if (s.db) {
        sqlite3_reset(s.eraseAll);
        if (sqlite3_step(s.eraseAll) != SQLITE_DONE) LogError("Prefs: cannot delete all: " + DbError(s.db));
        sqlite3_reset(s.eraseAll);
    }
    s.values.clear();
}

}  // namespace engine
