// Bundle opening hooks on the asset-package layer's format.
#include "core/patch/GameDecryptionServices.h"

#include <stdexcept>

#include "engine/assets/BundleFormat.h"
#include "engine/base/Log.h"

namespace PavaneGameV2 {

// The argument is not looked at: one constant offset serves for whatever bundle is asked about.
std::uint64_t GameDecryptionServices::LoadFromFileOffset(const DecryptFileInfo&) const {
    return engine::BundleFormat::kDataOffset;
}

std::vector<std::uint8_t> GameDecryptionServices::LoadFromMemory(const DecryptFileInfo& fileInfo) const {
    throw std::logic_error("LoadFromMemory is not implemented (" + fileInfo.bundleName + ")");
}

std::unique_ptr<engine::BundleReadStream> GameDecryptionServices::LoadFromStream(
    const DecryptFileInfo& fileInfo) const {
    auto stream = std::make_unique<engine::BundleReadStream>();
    std::string error;
    // Open reports failure through its return value and fills error with the reason, which goes
    // into the log line with the bundle name.
    if (!stream->Open(fileInfo.fileLoadPath, scrambleKey_, error)) {
        engine::LogError("==> [PatchSystem] cannot open bundle " + fileInfo.bundleName + ": " + error);
        // Returning here destroys the unopened stream, so a caller tests for null and never
        // receives a stream that failed to open.
        return nullptr;
    }
    return stream;
}

std::size_t GameDecryptionServices::GetManagedReadBufferSize() const { return engine::BundleFormat::kReadBufferSize; }

}  // namespace PavaneGameV2
