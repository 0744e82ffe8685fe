// The store's writer thread: it owns the file's connection and writes what the
// main thread hands it, in call order, one transaction per gathered burst. A
// write the disk refuses is kept and tried again later, newer values of its
// keys replacing it meanwhile. It never logs: the main thread reads its health.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsValue.h"

struct sqlite3;

namespace engine::prefs {

class Writer {
public:
    // A burst of sets within this time goes to the disk as one transaction.
    static constexpr std::chrono::milliseconds kGather{2};
    // The first retry after a refused write; doubled up to kRetryMax.
    static constexpr std::chrono::milliseconds kRetryFirst{50};
    static constexpr std::chrono::milliseconds kRetryMax{1000};
    // How long one write waits for another program's lock before it counts as refused.
    static constexpr int kBusyWaitMs = 20;
    // The write-ahead log is folded back into the file past this many pages,
    // and its file is cut back to this size when it starts over.
    static constexpr int kFoldPages = 32;
    static constexpr int kLogBytesKept = 256 * 1024;

    // Takes over the open connection and starts the thread.
    explicit Writer(sqlite3* db);
    // Stops the thread and closes the connection; what is still pending is dropped.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Set(const std::string& key, const Value& value);
    void Erase(const std::string& key);
    void EraseAll();

    bool Flush(std::chrono::milliseconds timeout);
    std::size_t Pending();

    struct HealthState {
        Prefs::Health health = Prefs::Health::Ok;
        std::string detail;
    };
    HealthState Health();
    void SetPageLimit(int pages);

private:
    struct Op {
        enum class Type { Set, Erase, EraseAll } type;
        std::string key;
        Value value;
    };
    struct Outcome {
        bool ok = true;
        Prefs::Health health = Prefs::Health::Ok;
        std::string detail;
    };

    void Queue(Op op);
    void Run();
    Outcome Write(const std::list<Op>& batch);
    void Requeue(std::list<Op> batch);
    // Folds the whole log back into the file and empties it; false when it could not.
    bool FoldLog();
    bool Prepare();

    sqlite3* db_;
    struct Statements;
    std::unique_ptr<Statements> statements_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::list<Op> pending_;
    std::unordered_map<std::string, std::list<Op>::iterator> byKey_;
    std::uint64_t queued_ = 0;         // operations ever handed over
    std::uint64_t durable_ = 0;        // every operation up to this count is on disk
    std::uint64_t failedWrites_ = 0;
    HealthState health_;
    int pageLimit_ = -1;               // a limit still to apply; -1 none
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine::prefs
