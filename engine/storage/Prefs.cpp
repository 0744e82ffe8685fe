// The store's front on the main thread: the values in memory, the hand-over to
// the writer, opening (with a damaged file moved aside) and the health log.
#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/storage/PrefsFile.h"
#include "engine/storage/PrefsWriter.h"

namespace engine {
namespace {

using prefs::Value;

// Keeps preferences in two in-memory maps and passes each change to a writer when one exists, so
// getters don't touch the file. The state below is one shared object. Open first finishes an
// interrupted swap, then loads the file, and ends with a writer, a rebuilt store or memory alone.
// Sets and deletes update the writer and the maps together; a null writer means nothing is stored.
// Pump compares the writer's health with the last one reported and passes a change on. Close
// flushes, drops the writer and empties the maps, and Open begins with it.
struct PrefsState {
    prefs::Values values;
    prefs::UnreadableRows unreadable;
    std::unique_ptr<prefs::Writer> writer;
    std::filesystem::path file;
    Prefs::OpenReport report;
    Prefs::Health pumped = Prefs::Health::Ok;
    Prefs::HealthListener listener;
};

// Built on first use, so getters and setters work before any Open. Nothing here locks it; the
// calls are meant for one thread.
PrefsState& State() {
    static PrefsState state;
    return state;
}

void Store(const std::string& key, Value value) {
    auto& s = State();
    // A key lives in one of the two maps, so a set on an unreadable row turns it back into a
    // normal value.
    s.unreadable.erase(key);
    // The writer is given the value before the next line moves it into the map; the other way
    // round it would get a moved-from string.
    if (s.writer) s.writer->Set(key, value);
    s.values[key] = std::move(value);
}

// Answers only when the stored alternative is exactly T, without converting. After SetInt("a", 3),
// GetFloat("a", 1.5f) gives 1.5, not 3.
template <typename T>
T Read(const std::string& key, T defaultValue) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

std::string HealthLine(Prefs::Health health, const std::string& detail) {
    switch (health) {
        case Prefs::Health::Ok: return "Prefs: the store takes writes again; everything kept meanwhile is stored";
        case Prefs::Health::DiskFull:
            return "Prefs: cannot store, the disk is full (" + detail +
                   "); values are kept in memory and stored as soon as the disk takes them";
        case Prefs::Health::Busy:
            return "Prefs: cannot store, the file is locked by another program (" + detail +
                   "); values are kept in memory and stored when it lets go";
        case Prefs::Health::Failing:
            return "Prefs: cannot store (" + detail + "); values are kept in memory and the store keeps trying";
    }
    // Reached only by a value outside the enum.
    return {};
}

// A store at `path` holding `values`, on disk and closed when it answers true.
bool WriteStore(const std::filesystem::path& path, const prefs::Values& values, std::string& error) {
    // LoadStore creates the missing file and its table, so the copy gets the same set-up as a
    // store opened normally.
    auto made = prefs::LoadStore(path);
    if (made.outcome != prefs::LoadResult::Outcome::Ok) {
        error = made.reason;
        return false;
    }
    prefs::Writer writer(made.db);
    for (const auto& [key, value] : values) writer.Set(key, value);
    if (writer.Flush(std::chrono::seconds(5))) return true;
    error = writer.Health().detail;
    // A flush can time out without the writer having met an error; the caller's log still needs a
    // reason.
    if (error.empty()) error = "the rows were not written in time";
    return false;
}

// Puts a fresh store in place of a damaged one, with the rows that could be
// read. The fresh store is complete on disk before the damaged one moves, so
// a run that ends at any moment leaves the damaged file in place or a
// complete fresh store, which the next Open puts in its place (AdoptFresh).
bool StartFresh(const std::filesystem::path& file, prefs::LoadResult& damaged) {
    // Works through two names: rows are gathered under the building path, and the fresh path is
    // taken only by a finished store. AdoptFresh can therefore accept whatever it finds under the
    // fresh name without checking it for completeness.
    auto& s = State();
    std::string error;
    const auto building = prefs::BuildingPath(file), fresh = prefs::FreshPath(file);
    // An earlier run may have ended halfway through building; its leftover would otherwise be
    // opened and added to.
    prefs::RemoveStore(building);
    if (!WriteStore(building, damaged.values, error) || !prefs::RenameStore(building, fresh, error)) {
        prefs::RemoveStore(building);
        LogError("Prefs: cannot start a fresh store for " + file.string() + " (" + damaged.reason + "): " + error +
                 "; the file is left as it is and preferences stay in memory");
        return false;
    }
    const auto movedTo = prefs::MoveAside(file, error);
    if (movedTo.empty()) {
        // Left in place, the fresh store would be picked up by AdoptFresh at the next Open,
        // although this attempt was given up and the original still stands.
        prefs::RemoveStore(fresh);
        LogError("Prefs: " + file.string() + " is unusable (" + damaged.reason + ") and cannot be moved aside (" +
                 error + "); it is left as it is and preferences stay in memory");
        return false;
    }
    // If this rename fails, the fresh store keeps its name and the next Open can still adopt it.
    // The error text then stays set, which is how the log below chooses between it and the load's
    // own reason.
    auto opened = prefs::RenameStore(fresh, file, error) ? prefs::LoadStore(file) : prefs::LoadResult{};
    if (opened.outcome != prefs::LoadResult::Outcome::Ok) {
        LogError("Prefs: cannot start a fresh store at " + file.string() + ": " +
                 (error.empty() ? opened.reason : error) + "; preferences stay in memory");
        return false;
    }
    // Filled in before the maps are moved out of the load result below, since their sizes can't be
    // relied on afterwards.
    s.report = {true, movedTo, damaged.values.size() + damaged.unreadable.size(), damaged.reason};
    LogError("Prefs: " + file.string() + " was unusable (" + damaged.reason + "); it is kept as " + movedTo.string() +
             " and a fresh store starts with the " + std::to_string(s.report.salvaged) + " entries that could be read");
    s.writer = std::make_unique<prefs::Writer>(opened.db);
    s.values = std::move(damaged.values);
    s.unreadable = std::move(damaged.unreadable);
    return true;
}

// A run that ended while a fresh store took a damaged file's place left the
// fresh store complete: it takes the place now.
void AdoptFresh(const std::filesystem::path& file) {
    // The fresh file's presence is the whole signal. If the main file is there too, the run ended
    // before the damaged one was moved; if it is gone, the run ended between the two renames and
    // only the last one remains to be done.
    const auto fresh = prefs::FreshPath(file);
    std::error_code ec;
    if (!std::filesystem::exists(fresh, ec)) return;
    std::string error;
    std::filesystem::path movedTo;
    if (std::filesystem::exists(file, ec)) {
        movedTo = prefs::MoveAside(file, error);
        if (movedTo.empty()) {
            LogError("Prefs: the fresh store " + fresh.string() + " cannot take the place of " + file.string() +
                     ", which cannot be moved aside (" + error + ")");
            return;
        }
    }
    if (!prefs::RenameStore(fresh, file, error)) {
        LogError("Prefs: the fresh store " + fresh.string() + " cannot take the place of " + file.string() + " (" +
                 error + ")");
        return;
    }
    // The row count isn't known until the store is loaded, so it starts at 0 and Open fills it in.
    State().report = {true, movedTo, 0, "the run that started a fresh store for it ended first"};
    LogError("Prefs: " + file.string() + " was replaced by a fresh store when the last run ended" +
             (movedTo.empty() ? std::string() : "; what it held is kept as " + movedTo.string()));
}

// Called after an open or a rebuild has failed, to turn the failure into a cause the caller can
// show. The checks run from the widest to the narrowest: the file system, its free space, the
// folder, then the file itself.
Prefs::Unwritable WhyUnwritable(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which the calls below could not look up.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    struct statvfs disk {};
    // Free space is blocks times block size, widened to 64 bits before multiplying. With 4096-byte
    // blocks, 15 free give 61440, below 65536, so the disk counts as full; 16 give exactly 65536
    // and do not. If the call itself fails, the permission checks still decide.
    if (statvfs(folder.c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return Prefs::Unwritable::ReadOnly;
        // Less than a few pages free: a store cannot even start its log.
        if (std::uint64_t(disk.f_bavail) * disk.f_frsize < 64 * 1024) return Prefs::Unwritable::DiskFull;
    }
    if (access(folder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        return Prefs::Unwritable::ReadOnly;
    std::error_code ec;
    // A writable folder can still hold a write-protected file. A file that doesn't exist is no
    // obstacle here, hence the test for it first.
    if (std::filesystem::exists(file, ec) && access(file.c_str(), W_OK) != 0) return Prefs::Unwritable::ReadOnly;
    return Prefs::Unwritable::Other;
}

// Creates no writer, so later sets change the maps alone and IsPersistent answers false.
void OpenUnwritable(const std::filesystem::path& file, const std::string& reason) {
    auto& s = State();
    s.report.unwritable = WhyUnwritable(file);
    s.report.reason = reason;
    auto read = prefs::ReadOnlyStore(file);
    if (read.outcome == prefs::LoadResult::Outcome::Ok) {
        s.values = std::move(read.values);
        s.unreadable = std::move(read.unreadable);
        LogError("Prefs: cannot write " + file.string() + " (" + reason + "); its " + std::to_string(s.values.size()) +
                 " keys are read without writing, and nothing of this run is stored");
    } else {
        LogError("Prefs: cannot use " + file.string() + " (" + reason + "; " + read.reason +
                 "); it is left untouched and preferences stay in memory");
    }
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& databaseFile) {
    // Pending values go to the previously opened file before anything of the new one is read, even
    // when both are the same file.
    Close();
    auto& s = State();
    s.report = {};

    std::error_code ec;
    // The error is ignored here because a folder that could not be made shows up as a failed open
    // in LoadStore.
    if (databaseFile.has_parent_path()) std::filesystem::create_directories(databaseFile.parent_path(), ec);

    // Must come before LoadStore, which creates an empty store when the file is missing; the
    // finished fresh store would then find its place taken.
    AdoptFresh(databaseFile);
    auto loaded = prefs::LoadStore(databaseFile);
    switch (loaded.outcome) {
        case prefs::LoadResult::Outcome::Unusable:
            // Nothing is known of what the file holds, so it is never touched;
            // what can be read of it serves this run.
            OpenUnwritable(databaseFile, loaded.reason);
            return false;
        case prefs::LoadResult::Outcome::Damaged:
            if (!StartFresh(databaseFile, loaded)) {
                // The rows that could be read still serve this run.
                s.values = std::move(loaded.values);
                s.unreadable = std::move(loaded.unreadable);
                s.report.unwritable = WhyUnwritable(databaseFile);
                s.report.reason = loaded.reason;
                return false;
            }
            break;
        case prefs::LoadResult::Outcome::Ok:
            s.writer = std::make_unique<prefs::Writer>(loaded.db);
            s.values = std::move(loaded.values);
            s.unreadable = std::move(loaded.unreadable);
            // The report was reset above, so on this path the flag can only come from AdoptFresh,
            // and this supplies the count it left at 0.
            if (s.report.damaged) s.report.salvaged = s.values.size() + s.unreadable.size();
            break;
    }
    for (const auto& [key, bytes] : s.unreadable)
        LogWarning("Prefs: the entry \"" + key + "\" does not hold a value of its kind; it answers no getter");
    // Kept for the message Close logs when values could not be stored.
    s.file = databaseFile;
    LogInfo("Prefs: opened " + databaseFile.string() + " with " + std::to_string(s.values.size()) + " keys");
    return true;
}

// Harmless without a writer: it then just empties the maps. The last report and the health
// listener survive it, so LastOpen still answers afterwards.
void Prefs::Close() {
    auto& s = State();
    if (s.writer) {
        if (!s.writer->Flush(std::chrono::seconds(3))) {
            LogError("Prefs: " + std::to_string(s.writer->Pending()) + " values could not be stored in " +
                     s.file.string() + " before it closed");
        }
        s.writer.reset();
    }
    s.values.clear();
    s.unreadable.clear();
    // The next store starts from Ok; otherwise a failure of the same kind there would look
    // unchanged to Pump and go unreported.
    s.pumped = Health::Ok;
}

bool Prefs::IsPersistent() { return State().writer != nullptr; }

const Prefs::OpenReport& Prefs::LastOpen() { return State().report; }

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
    // The erase is passed on even if the key is in neither map, and it queues behind earlier sets
    // of the same key.
    if (s.writer) s.writer->Erase(key);
    s.values.erase(key);
    s.unreadable.erase(key);
}

void Prefs::DeleteAll() {
    auto& s = State();
    if (s.writer) s.writer->EraseAll();
    s.values.clear();
    s.unreadable.clear();
}

Prefs::Kind Prefs::KindOf(const std::string& key) {
    auto& s = State();
    if (auto it = s.values.find(key); it != s.values.end()) {
        // The index follows the order of the alternatives in Value, so reordering them there would
        // change the kinds reported here.
        switch (it->second.index()) {
            case 0: return Kind::Int;
            case 1: return Kind::Float;
            default: return Kind::String;
        }
    }
    return s.unreadable.count(key) ? Kind::Unreadable : Kind::None;
}

// A key shorter than the prefix cannot match, because substr stops at its end: "ab" against "abc"
// compares as "ab". An empty prefix matches all keys.
std::vector<std::string> Prefs::KeysWithPrefix(std::string_view prefix) {
    auto& s = State();
    std::vector<std::string> keys;
    for (const auto& [key, value] : s.values)
        if (std::string_view(key).substr(0, prefix.size()) == prefix) keys.push_back(key);
    for (const auto& [key, bytes] : s.unreadable)
        if (std::string_view(key).substr(0, prefix.size()) == prefix) keys.push_back(key);
    // The two maps were appended one after the other, so the joined list needs its own sort.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::string> Prefs::AsText(const std::string& key) {
    auto& s = State();
    if (auto it = s.values.find(key); it != s.values.end()) {
        if (const auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
        // to_string prints floats with six decimals: 0.5 becomes "0.500000", and 0.0000001 becomes
        // "0.000000".
        if (const auto* f = std::get_if<float>(&it->second)) return std::to_string(*f);
        return std::get<std::string>(it->second);
    }
    if (auto it = s.unreadable.find(key); it != s.unreadable.end()) return it->second;
    return std::nullopt;
}

bool Prefs::Flush(std::chrono::milliseconds timeout) {
    auto& s = State();
    // Without a writer there is nothing to wait for, so memory-only use reports success at once.
    return s.writer ? s.writer->Flush(timeout) : true;
}

void Prefs::Pump() {
    auto& s = State();
    if (!s.writer) return;
    const auto state = s.writer->Health();
    // Only the health is compared. A new detail under the same health is not announced, and
    // neither is a failure that came and went between two calls.
    if (state.health == s.pumped) return;
    // Updated before the listener runs, so a listener that asks CurrentHealth sees the new state.
    s.pumped = state.health;
    if (state.health == Health::Ok) {
        LogInfo(HealthLine(state.health, state.detail));
    } else {
        LogError(HealthLine(state.health, state.detail));
    }
    if (s.listener) s.listener(state.health, state.detail);
}

void Prefs::SetHealthListener(HealthListener listener) { State().listener = std::move(listener); }

Prefs::Health Prefs::CurrentHealth() { return State().pumped; }

std::string_view Prefs::ToString(Health health) {
    switch (health) {
        case Health::Ok: return "ok";
        case Health::DiskFull: return "disk full";
        case Health::Busy: return "busy";
        case Health::Failing: return "failing";
    }
    return "?";
}

void Prefs::SetPageLimitForTesting(int pages) {
    // Ignored without a writer; the limit is not remembered for a store opened later.
    if (auto& writer = State().writer) writer->SetPageLimit(pages);
}

}  // namespace engine
