// How the patch system opens its bundle files: the asset's data starts at a
// fixed offset and is read back through a descrambling stream with a managed
// buffer. These answer the asset-package layer's own bundle format, so the
// files the packager writes open here unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BundleReadStream.h"

namespace PavaneGameV2 {

struct DecryptFileInfo {
    std::string bundleName;
    std::filesystem::path fileLoadPath;
};

class GameDecryptionServices {
public:
    explicit GameDecryptionServices(std::string scrambleKey) : scrambleKey_(std::move(scrambleKey)) {}

    // The byte offset of the asset's data inside every bundle file.
    std::uint64_t LoadFromFileOffset(const DecryptFileInfo& fileInfo) const;
    // Bundles are never loaded from memory: throws std::logic_error.
    std::vector<std::uint8_t> LoadFromMemory(const DecryptFileInfo& fileInfo) const;
    // The file opened as a descrambling stream; null (logged) when it cannot
    // be read or is no bundle.
    std::unique_ptr<engine::BundleReadStream> LoadFromStream(const DecryptFileInfo& fileInfo) const;
    std::size_t GetManagedReadBufferSize() const;

private:
    std::string scrambleKey_;
};

}  // namespace PavaneGameV2
