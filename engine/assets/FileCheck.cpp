// Sliced size and digest check of one file.
#include "engine/assets/FileCheck.h"

namespace engine {

// Step opens the file on its first call and hashes one slice per call until the state leaves
// Running, after which it just repeats the result.
FileCheck::FileCheck(std::filesystem::path file, const ManifestEntry& entry)
    : file_(std::move(file)), size_(entry.size), sha256_(entry.sha256) {}

FileCheck::State FileCheck::Fail(std::string error) {
    error_ = std::move(error);
    in_.close();
    return state_ = State::Failed;
}

FileCheck::State FileCheck::Step() {
    if (state_ != State::Running) return state_;
    if (!opened_) {
        opened_ = true;
        std::error_code ec;
        const auto size = std::filesystem::file_size(file_, ec);
        if (ec) return Fail(file_.filename().string() + " is missing");
        // A wrong size is caught here without hashing anything.
        if (size != size_) {
            return Fail(file_.filename().string() + " has " + std::to_string(size) + " bytes, expected " +
                        std::to_string(size_));
        }
        in_.open(file_, std::ios::binary);
        if (!in_) return Fail("cannot read " + file_.filename().string());
        slice_.resize(kSliceSize);
    }
    in_.read(slice_.data(), static_cast<std::streamsize>(slice_.size()));
    hash_.Update(slice_.data(), static_cast<std::size_t>(in_.gcount()));
    // Only a read that hits the end clears the stream's good state. A file of exactly 65536 bytes
    // therefore needs a second step, which reads nothing and then compares the digest.
    if (in_) return state_;
    if (!in_.eof()) return Fail("cannot read " + file_.filename().string());
    in_.close();
    if (hash_.HexDigest() != sha256_) return Fail(file_.filename().string() + " fails its SHA-256 check");
    return state_ = State::Passed;
}

}  // namespace engine
