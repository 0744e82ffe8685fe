// Base of the plain shared managers (tables, indexes, pop-up bookkeeping): one
// T per type, made by its parameterless constructor on first use and kept
// until Destory or the end of the run.
//   class Config : public Vorn3D::Singleton<Config> { ... };
//   Config::Instance().GetConfig("Common");
// A reference from Instance() must not be kept across a Destory().
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Vorn3D {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* ready = ptr_.load(std::memory_order_acquire)) return *ready;
        // The test is repeated under the lock; the guard lets go also when the
        // constructor throws, and that exception reaches the caller.
        std::lock_guard<std::mutex> guard(lock_);
        if (ptr_.load(std::memory_order_relaxed) == nullptr) {
            owned_ = std::make_unique<T>();
            ptr_.store(owned_.get(), std::memory_order_release);
        }
        return *ptr_.load(std::memory_order_relaxed);
    }

    // Drops the shared T; the next Instance() makes a fresh one.
    static void Destory() {
        std::lock_guard<std::mutex> guard(lock_);
        ptr_.store(nullptr, std::memory_order_release);
        owned_.reset();
    }

    // Whether a T exists now (it is not made by asking).
    static bool HasInstance() { return ptr_.load(std::memory_order_acquire) != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::mutex lock_;
    static inline std::unique_ptr<T> owned_;
    static inline std::atomic<T*> ptr_{nullptr};
};

}  // namespace Vorn3D
