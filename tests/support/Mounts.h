// Folders with the limits of a real device: a small disk, and a folder the
// game may read but not write, made so that root respects it too (a mount,
// not permission bits). Either needs the right to mount; a test checks
// Ready() and skips when it is not given.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace test {

// A tmpfs of `bytes` mounted on `folder` (made when absent) for the object's life.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        options_ = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Ready() const { return mounted_; }
    // The disk made read-only, or writable again; false when it cannot be.
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, folder_.c_str(), nullptr, flags, options_.c_str()) == 0;
    }
    // Fills every free byte with a ballast file; removing it frees them again.
    void Fill() {
        std::ofstream out(Ballast(), std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
        out.close();
        // The last partial block may have been refused whole; a byte at a time fills the rest.
        std::ofstream rest(Ballast(), std::ios::binary | std::ios::app);
        while (rest.put('x') && rest.flush()) {
        }
    }
    // Frees `bytes` of the ballast.
    void Free(std::uintmax_t bytes) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(Ballast(), ec);
        if (ec) return;
        std::filesystem::resize_file(Ballast(), size > bytes ? size - bytes : 0, ec);
    }
    void Empty() {
        std::error_code ec;
        std::filesystem::remove(Ballast(), ec);
    }
    std::filesystem::path Ballast() const { return folder_ / "ballast"; }
    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string options_;
    bool mounted_ = false;
};

// `folder` itself, bound over itself read-only for the object's life: what
// it holds stays readable, nothing in it can be written or made.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        bound_ = true;
        ready_ = ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder() {
        if (bound_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ready() const { return ready_; }

private:
    std::filesystem::path folder_;
    bool bound_ = false;
    bool ready_ = false;
};

}  // namespace test
