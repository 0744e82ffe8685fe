// Checks a file against a manifest entry (size, then SHA-256) a slice at a
// time, so a large bundle is hashed over several frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/PackageManifest.h"
#include "engine/assets/Sha256.h"

namespace engine {

class FileCheck {
public:
    enum class State { Running, Passed, Failed };

    FileCheck(std::filesystem::path file, const ManifestEntry& entry);

    // Hashes the next slice; answers the state after it.
    State Step();
    State Current() const { return state_; }
    const std::string& Error() const { return error_; }

    static constexpr std::size_t kSliceSize = 64 * 1024;

private:
    State Fail(std::string error);

    std::filesystem::path file_;
    std::uint64_t size_;
    std::string sha256_;
    std::ifstream in_;
    Sha256 hash_;
    std::vector<char> slice_;
    bool opened_ = false;
    State state_ = State::Running;
    std::string error_;
};

}  // namespace engine
