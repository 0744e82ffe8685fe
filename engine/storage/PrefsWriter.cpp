// The writer thread's loop: gather, write in one transaction, and on a refusal
// keep everything and try again later.
#include "engine/storage/PrefsWriter.h"

#include <sqlite3.h>

#include <algorithm>

namespace engine::prefs {

struct Writer::Statements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    ~Statements() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
    }
};

namespace {

Prefs::Health HealthOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL: return Prefs::Health::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Prefs::Health::Busy;
        default: return Prefs::Health::Failing;
    }
}

}  // namespace

Writer::Writer(sqlite3* db) : db_(db) {
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // The log is folded back into the file every few pages and cut back to a
    // small size when it restarts, so saving never takes up the disk by itself.
    sqlite3_wal_autocheckpoint(db_, kFoldPages);
    const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept);
    sqlite3_exec(db_, limit.c_str(), nullptr, nullptr, nullptr);
    thread_ = std::thread([this] { Run(); });
}

Writer::~Writer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    statements_.reset();
    sqlite3_close_v2(db_);
}

void Writer::Queue(Op op) {
    {
        std::lock_guard lock(mutex_);
        ++queued_;
        if (op.type == Op::Type::EraseAll) {
            // Nothing older matters once everything goes.
            pending_.clear();
            byKey_.clear();
            pending_.push_back(std::move(op));
        } else {
            // The newer value replaces one not yet written and takes its place at the end.
            if (auto it = byKey_.find(op.key); it != byKey_.end()) pending_.erase(it->second);
            std::string key = op.key;
            pending_.push_back(std::move(op));
            byKey_[std::move(key)] = std::prev(pending_.end());
        }
    }
    wake_.notify_one();
}

void Writer::Set(const std::string& key, const Value& value) { Queue({Op::Type::Set, key, value}); }
void Writer::Erase(const std::string& key) { Queue({Op::Type::Erase, key, 0}); }
void Writer::EraseAll() { Queue({Op::Type::EraseAll, {}, 0}); }

bool Writer::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    const std::uint64_t failuresBefore = failedWrites_;
    settled_.wait_for(lock, timeout, [&] { return durable_ >= target || failedWrites_ > failuresBefore || stop_; });
    return durable_ >= target;
}

std::size_t Writer::Pending() {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

Writer::HealthState Writer::Health() {
    std::lock_guard lock(mutex_);
    return health_;
}

void Writer::SetPageLimit(int pages) {
    std::unique_lock lock(mutex_);
    pageLimit_ = std::max(0, pages);
    wake_.notify_one();
    // Applied between two writes: every write after this call sees the new limit.
    settled_.wait_for(lock, std::chrono::seconds(5), [this] { return pageLimit_ < 0 || stop_; });
}

bool Writer::Prepare() {
    if (statements_) return true;
    auto s = std::make_unique<Statements>();
    const bool ok =
        sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &s->upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s->erase,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &s->eraseAll, nullptr) ==
            SQLITE_OK;
    if (!ok) return false;
    statements_ = std::move(s);
    return true;
}

Writer::Outcome Writer::Write(const std::list<Op>& batch) {
    auto refused = [this](int rc) {
        Outcome outcome{false, HealthOf(rc), sqlite3_errmsg(db_)};
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return outcome;
    };
    if (!Prepare()) return refused(sqlite3_errcode(db_));
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return refused(rc);
    for (const Op& op : batch) {
        sqlite3_stmt* st = nullptr;
        switch (op.type) {
            case Op::Type::Set: {
                st = statements_->upsert;
                sqlite3_bind_text(st, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_STATIC);
                sqlite3_bind_int(st, 2, static_cast<int>(op.value.index()));
                if (const auto* i = std::get_if<int>(&op.value)) {
                    sqlite3_bind_int64(st, 3, *i);
                } else if (const auto* f = std::get_if<float>(&op.value)) {
                    sqlite3_bind_double(st, 3, static_cast<double>(*f));
                } else {
                    const auto& text = std::get<std::string>(op.value);
                    sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                }
                break;
            }
            case Op::Type::Erase:
                st = statements_->erase;
                sqlite3_bind_text(st, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_STATIC);
                break;
            case Op::Type::EraseAll: st = statements_->eraseAll; break;
        }
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return refused(rc);
    }
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return refused(rc);
    return {};
}

bool Writer::FoldLog() {
    int logFrames = 0, folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
    return rc == SQLITE_OK;
}

void Writer::Requeue(std::list<Op> batch) {
    // Everything pending is newer than the batch. After an erase of all keys
    // the batch no longer matters; otherwise its operations go back in front,
    // except those whose key has a newer one waiting.
    const bool erasedAll = std::any_of(pending_.begin(), pending_.end(),
                                       [](const Op& op) { return op.type == Op::Type::EraseAll; });
    if (erasedAll) return;
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        if (it->type != Op::Type::EraseAll && byKey_.count(it->key)) continue;
        pending_.push_front(std::move(*it));
        if (pending_.front().type != Op::Type::EraseAll) byKey_[pending_.front().key] = pending_.begin();
    }
}

void Writer::Run() {
    std::unique_lock lock(mutex_);
    auto retry = kRetryFirst;
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty() || pageLimit_ >= 0; });
        if (stop_) return;
        if (pageLimit_ >= 0) {
            const std::string pragma = "PRAGMA max_page_count = " + std::to_string(pageLimit_ ? pageLimit_ : 1073741823);
            pageLimit_ = -1;
            lock.unlock();
            sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr);
            lock.lock();
            settled_.notify_all();
            continue;
        }
        // Let the rest of a burst arrive, so it is written once.
        wake_.wait_for(lock, kGather, [this] { return stop_; });
        if (stop_) return;
        std::list<Op> batch = std::move(pending_);
        pending_.clear();
        byKey_.clear();
        const std::uint64_t upTo = queued_;
        lock.unlock();
        Outcome outcome = Write(batch);
        lock.lock();
        if (outcome.ok) {
            durable_ = upTo;
            health_ = {};
            retry = kRetryFirst;
            settled_.notify_all();
            continue;
        }
        Requeue(std::move(batch));
        if (outcome.health == Prefs::Health::DiskFull) {
            // The log may hold the space the write needs: folded back and cut
            // to nothing, it gives it back, and the write is tried again at once.
            lock.unlock();
            const bool folded = FoldLog();
            lock.lock();
            if (folded && !stop_ && retry == kRetryFirst) {
                retry = retry * 2;
                continue;
            }
        }
        health_ = {outcome.health, std::move(outcome.detail)};
        ++failedWrites_;
        settled_.notify_all();
        wake_.wait_for(lock, retry, [this] { return stop_ || pageLimit_ >= 0; });
        retry = std::min(retry * 2, kRetryMax);
    }
}

}  // namespace engine::prefs
