// The store's file: open, check, read every row; move a damaged one aside.
#include "engine/storage/PrefsFile.h"

#include <sqlite3.h>

#include <ctime>
#include <set>
#include <system_error>

namespace engine::prefs {
namespace {

// Opens a SQLite file as a preferences store, sorts failures into damaged and unusable, and
// provides the renames that swap one store for another. LoadStore checks the schema before it
// writes anything, then sets the journal up, reads the rows and checks the pages. On success it
// hands its caller an open connection; on failure it closes it. ReadOnlyStore shares the row
// reader but keeps no connection. The file helpers treat a store as up to three files: the
// database, its -wal log and its -shm index. Statements are finalized on leaving their scope,
// which covers the early returns.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// sqlite3_open_v2 leaves the handle null when it can't allocate one, and there is then no
// connection to ask.
std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool IsDamage(int rc) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Every table's name; false when the schema itself cannot be read.
bool Tables(sqlite3* db, std::set<std::string>& names, int& rc) {
    Statement select;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (text) names.insert(text);
    }
    return rc == SQLITE_DONE;
}

// Reads rows until the end or the first fault; the rc of the last step.
int ReadRows(sqlite3_stmt* select, Values& values, UnreadableRows& unreadable) {
    // Rows read before a fault stay in the maps, which is what lets a damaged file be salvaged.
    // The caller must compare the result with SQLITE_DONE to tell a full read from a partial one.
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked for after the text, so it measures the UTF-8 form. Using it
        // instead of the terminator keeps keys with embedded zero bytes whole.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        // Both the kind column and SQLite's own type must agree. A row marked Int that holds text
        // matches no branch and ends up among the unreadable ones.
        if (kind == static_cast<int>(StoredKind::Int) && type == SQLITE_INTEGER) {
            values[key] = static_cast<int>(sqlite3_column_int64(select, 2));
        } else if (kind == static_cast<int>(StoredKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(select, 2));
        } else if (kind == static_cast<int>(StoredKind::String) && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            // Kept as bytes so that the owner of the key can still back it up.
            const void* blob = type == SQLITE_BLOB ? sqlite3_column_blob(select, 2) : sqlite3_column_text(select, 2);
            const auto size = static_cast<size_t>(sqlite3_column_bytes(select, 2));
            // An SQL NULL gives a null pointer here and is kept as an empty string, so the key is
            // still known.
            unreadable[key] = blob ? std::string(static_cast<const char*>(blob), size) : std::string();
        }
    }
    return rc;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 15 characters and a terminator, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// Only an Ok result carries a connection, and the caller takes it over. A Damaged result may still
// carry the rows read so far, which StartFresh writes into the new store.
LoadResult LoadStore(const std::filesystem::path& file) {
    LoadResult result;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Callers build the reason before this closes the connection, because the message text belongs
    // to it. close_v2 accepts statements that are still open and finishes closing once they are
    // finalized, as happens when a failure returns past a live Statement.
    auto fail = [&](LoadResult::Outcome outcome, std::string reason) {
        result.outcome = outcome;
        result.reason = std::move(reason);
        sqlite3_close_v2(db);
        result.db = nullptr;
        return std::move(result);
    };
    if (rc != SQLITE_OK) return fail(LoadResult::Outcome::Unusable, "cannot open: " + DbError(db));
    // Start-up may wait a little for another program to let go of the file.
    sqlite3_busy_timeout(db, 2000);

    auto verdict = [&](int code, const std::string& what) {
        return fail(IsDamage(code) ? LoadResult::Outcome::Damaged : LoadResult::Outcome::Unusable,
                    what + ": " + DbError(db));
    };
    // Only reads until the file is known to be ours: a file that is not is kept as it was.
    std::set<std::string> tables;
    // SQLite opens a file without reading its header, so one that isn't a database is first
    // noticed by this query.
    if (!Tables(db, tables, rc)) return verdict(rc, "cannot read its schema");
    // No tables at all means a new or empty file, which goes on to get its table below.
    if (!tables.empty() && !tables.count("prefs")) return fail(LoadResult::Outcome::Damaged, "it holds another program's tables");
    if (tables.count("prefs")) {
        Statement shape;
        // LIMIT 0 fetches no rows; preparing the query is enough to prove that the three columns
        // exist.
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &shape.stmt, nullptr);
        if (rc != SQLITE_OK) {
            if (IsDamage(rc)) return verdict(rc, "cannot read the table");
            return fail(LoadResult::Outcome::Damaged, "its table has another shape: " + DbError(db));
        }
    }

    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return verdict(rc, "cannot set it up");
    // WAL mode is recorded in the file, but synchronous applies to this connection alone and has
    // to be set at each open.
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return verdict(rc, "cannot set it up");
    if (!tables.count("prefs")) {
        // The value column has no declared type, so SQLite stores a value as it was bound, without
        // converting it. ReadRows relies on that when it compares types.
        rc = sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return verdict(rc, "cannot create the table");
    }

    Statement select;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return verdict(rc, "cannot read the table");
    rc = ReadRows(select.stmt, result.values, result.unreadable);
    if (rc != SQLITE_DONE) {
        if (IsDamage(rc)) return verdict(rc, "damaged");
        // A fault that isn't damage, such as a lock, says nothing against the file. The partial
        // rows are dropped, and OpenUnwritable reads the file afresh.
        result.values.clear();
        result.unreadable.clear();
        return verdict(rc, "cannot read the table");
    }

    // A damaged page elsewhere in the file would fail a later write; find it now.
    Statement check;
    // The check answers with a single "ok" row or with rows describing problems, so the first row
    // settles it. On damage the rows already read stay in the result.
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        const std::string answer = text ? text : "";
        if (answer != "ok") return fail(LoadResult::Outcome::Damaged, "damaged: " + answer);
    } else if (rc != SQLITE_DONE) {
        return verdict(rc, "cannot check it");
    }

    result.outcome = LoadResult::Outcome::Ok;
    result.db = db;
    return result;
}

LoadResult ReadOnlyStore(const std::filesystem::path& file) {
    LoadResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.reason = "there is no store to read";
        return result;
    }
    // First as it is, its log included; then as a file nothing else changes,
    // for a folder where not even the log's index can be made.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    // The immutable flag makes SQLite skip locking and change detection, so nothing has to be
    // created beside the file.
    const std::pair<const char*, int> ways[] = {{file.c_str(), SQLITE_OPEN_READONLY},
                                                {uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
    for (const auto& [name, flags] : ways) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name, &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            Statement select;
            rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr);
            if (rc == SQLITE_OK) {
                // Each attempt fills its own maps, so rows from a failed first way can't mix with
                // those of the second.
                Values values;
                UnreadableRows unreadable;
                rc = ReadRows(select.stmt, values, unreadable);
                if (rc == SQLITE_DONE) {
                    sqlite3_finalize(select.stmt);
                    // Finalizing null does nothing, so the destructor doesn't free the statement a
                    // second time.
                    select.stmt = nullptr;
                    sqlite3_close_v2(db);
                    result.outcome = LoadResult::Outcome::Ok;
                    result.values = std::move(values);
                    result.unreadable = std::move(unreadable);
                    return result;
                }
            }
        }
        // The second attempt overwrites the first one's reason, so the last failure is the one
        // reported.
        result.reason = "cannot read it: " + DbError(db);
        sqlite3_close_v2(db);
    }
    return result;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + Stamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // Two moves within one second share a stamp; the second then gets "-2", the next "-3", and an
    // earlier copy is not overwritten.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    // The log belongs to the file it was written for; the index is rebuilt from it.
    if (!RenameStore(file, target, error)) return {};
    return target;
}

// This name and the fresh one lie in the store's own folder, so the renames between them normally
// stay within one file system.
std::filesystem::path BuildingPath(const std::filesystem::path& file) { return file.string() + ".fresh-part"; }

std::filesystem::path FreshPath(const std::filesystem::path& file) { return file.string() + ".fresh"; }

// The log moves first and is put back if the database can't follow, so a failed call leaves the
// pair together under the old name. A missing log is normal, since SQLite usually removes it on a
// clean close.
bool RenameStore(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    const std::filesystem::path fromWal = from.string() + "-wal", toWal = to.string() + "-wal";
    const bool withWal = std::filesystem::exists(fromWal, ec);
    if (withWal) {
        std::filesystem::rename(fromWal, toWal, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        error = ec.message();
        // The message was copied out above, so reusing the error code for the undo does not lose
        // the original cause.
        if (withWal) std::filesystem::rename(toWal, fromWal, ec);
        return false;
    }
    // The index describes the old name's log and is rebuilt by SQLite when needed, so it is
    // removed rather than moved.
    std::filesystem::remove(from.string() + "-shm", ec);
    return true;
}

void RemoveStore(const std::filesystem::path& file) {
    std::error_code ec;
    // Removing a file that isn't there is no error, so this can be called whether or not a store
    // was ever made.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}

}  // namespace engine::prefs
