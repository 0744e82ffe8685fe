// Parallel, retried, checked bundle downloads.
#include "engine/assets/BundleDownloader.h"

#include <algorithm>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/FileCheck.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Takes each file of the set through transfer, check and rename, with up to parallel_ of them in
// running_ and the rest in waiting_. Start fills the slots. A good response goes through
// OnDownloaded to Verify, whose queue step ends in FileDone, which starts the next waiting file,
// or in AttemptFailed, which launches the same file again or ends the whole set. Finish settles
// the status once, and late work is dropped by testing IsDone. Responses and queue steps hold weak
// references, so a pending one does not keep the downloader alive.
unsigned NextDownloaderId() {
    static unsigned next = 0;
    return ++next;
}
}  // namespace

BundleDownloader::BundleDownloader(std::weak_ptr<AssetPackage> package, std::vector<ManifestEntry> files,
                                   int parallel, int retries)
    : package_(std::move(package)),
      files_(std::move(files)),
      parallel_(std::max(1, parallel)),
      retries_(std::max(0, retries)),
      id_(NextDownloaderId()) {
    // The total comes from the manifest sizes, so it is known before the first transfer and
    // retries do not change it.
    for (const auto& file : files_) totalBytes_ += file.size;
}

BundleDownloader::~BundleDownloader() { AbortAll(); }

std::filesystem::path BundleDownloader::IncomingPath(std::size_t index) const {
    auto package = package_.lock();
    if (!package) return {};
    // The id keeps two downloaders that fetch the same bundle from writing to one file: downloader
    // 3 stores "a.bundle" as "a.bundle.3". Retries of a file reuse its path.
    return package->IncomingFolder() / (files_[index].bundle + "." + std::to_string(id_));
}

void BundleDownloader::Start() {
    if (started_) return;
    started_ = true;
    auto package = package_.lock();
    if (!package) {
        LogError("Bundle downloader: its package is gone");
        status_ = AssetStatus::Failed;
        return;
    }
    // With no files FileDone would never run, so success is posted to the queue; onCompleted_ then
    // fires from an Update and not inside Start.
    if (files_.empty()) {
        package->Queue().Post([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->Finish(AssetStatus::Succeed);
        });
        return;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) waiting_.push_back(i);
    while (!waiting_.empty() && static_cast<int>(running_.size()) < parallel_) {
        const std::size_t next = waiting_.front();
        waiting_.pop_front();
        Launch(next, 0);
    }
}

void BundleDownloader::Cancel() {
    if (IsDone()) return;
    AbortAll();
    Finish(AssetStatus::Failed);
}

void BundleDownloader::AbortAll() {
    for (auto& [index, handle] : running_) handle.Abort();
    running_.clear();
    waiting_.clear();
}

void BundleDownloader::Launch(std::size_t index, int attempt) {
    auto package = package_.lock();
    if (!package) {
        Finish(AssetStatus::Failed);
        return;
    }
    HttpRequest request;
    request.url = package->BundleUrl(files_[index].bundle, attempt);
    request.downloadTo = IncomingPath(index);
    request.timeoutSeconds = timeoutSeconds_;
    // A bundle can be no larger than the manifest says: more is not written to disk.
    request.maxBodyBytes = files_[index].size;
    // A retry overwrites the entry of its own index, so the file keeps its slot and the number
    // running stays within parallel_.
    running_[index] = package->Http().Send(std::move(request),
                                           [weak = weak_from_this(), index, attempt](const HttpResponse& response) {
                                               if (auto self = weak.lock()) self->OnDownloaded(index, attempt, response);
                                           });
}

void BundleDownloader::OnDownloaded(std::size_t index, int attempt, const HttpResponse& response) {
    auto package = package_.lock();
    if (IsDone() || !package) return;
    // What follows (checks, callbacks) runs on the package's Update step.
    if (!response.Ok()) {
        package->Queue().Post([weak = weak_from_this(), index, attempt, error = response.error] {
            if (auto self = weak.lock()) self->AttemptFailed(index, attempt, error);
        });
        return;
    }
    Verify(index, attempt);
}

void BundleDownloader::Verify(std::size_t index, int attempt) {
    auto package = package_.lock();
    const auto incoming = IncomingPath(index);
    // Shared because std::function needs a copyable callable, and FileCheck holds a file stream
    // that cannot be copied.
    auto check = std::make_shared<FileCheck>(incoming, files_[index]);
    package->Queue().Add([weak = weak_from_this(), check, index, attempt, incoming] {
        auto self = weak.lock();
        if (!self || self->IsDone()) return true;
        const auto state = check->Step();
        if (state == FileCheck::State::Running) return false;
        std::error_code ec;
        if (state == FileCheck::State::Failed) {
            std::filesystem::remove(incoming, ec);
            self->AttemptFailed(index, attempt, check->Error());
            return true;
        }
        auto package = self->package_.lock();
        if (!package) {
            self->Finish(AssetStatus::Failed);
            return true;
        }
        // The file gets its cache name only after passing the check, so an incomplete transfer
        // never appears under BundlePath.
        std::filesystem::rename(incoming, package->BundlePath(self->files_[index].bundle), ec);
        if (ec) {
            std::filesystem::remove(incoming, ec);
            self->AttemptFailed(index, attempt, "cannot store " + self->files_[index].bundle);
        } else {
            self->FileDone(index);
        }
        return true;
    });
}

void BundleDownloader::AttemptFailed(std::size_t index, int attempt, const std::string& error) {
    if (IsDone()) return;
    const auto& bundle = files_[index].bundle;
    // Attempts count from 0, so retries_ = 3 allows four transfers, numbered 0 to 3. One file that
    // uses them all up fails the whole set.
    if (attempt < retries_) {
        LogWarning("Bundle download " + bundle + " failed (" + error + "); retry " + std::to_string(attempt + 1) +
                   " of " + std::to_string(retries_));
        Launch(index, attempt + 1);
        return;
    }
    LogError("Bundle download " + bundle + " failed: " + error);
    auto self = shared_from_this();
    AbortAll();
    if (onError_) onError_(bundle, error);
    Finish(AssetStatus::Failed);
}

void BundleDownloader::FileDone(std::size_t index) {
    auto self = shared_from_this();
    // The slot is held until here, so files being checked count against parallel_ as well as those
    // in transfer.
    running_.erase(index);
    ++completed_;
    currentBytes_ += files_[index].size;
    if (onProgress_) onProgress_(TotalCount(), completed_, totalBytes_, currentBytes_);
    // The progress callback may have called Cancel, after which nothing more may be launched.
    if (IsDone()) return;
    if (completed_ == TotalCount()) {
        Finish(AssetStatus::Succeed);
        return;
    }
    if (!waiting_.empty()) {
        const std::size_t next = waiting_.front();
        waiting_.pop_front();
        Launch(next, 0);
    }
}

void BundleDownloader::Finish(AssetStatus status) {
    if (IsDone()) return;
    // Set before the callback runs, so a Cancel or Finish made from inside it returns at once and
    // onCompleted_ is not called twice.
    status_ = status;
    AbortAll();
    if (onCompleted_) onCompleted_(status);
}

}  // namespace engine
