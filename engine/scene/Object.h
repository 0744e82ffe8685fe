// Base of everything the engine owns and others reach by weak handle (nodes and
// components). The object keeps an anchor that its handles watch; the anchor is
// let go when the object is really destroyed, so a handle then reads absent.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

template <class T>
class Handle;

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique over the run, never reused.
    std::int64_t InstanceId() const { return id_; }
    // True between a deferred Destroy and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object();
    // A copy is a new object: new id, new anchor, not pending.
    Object(const Object&);

private:
    template <class T>
    friend class Handle;
    friend class Node;
    friend class Component;
    friend class SceneManager;

    // Called once the destroy hooks have run: every handle reads absent from now on.
    void ReleaseAnchor() { anchor_.reset(); }

    std::shared_ptr<Object*> anchor_;
    std::int64_t id_;
    bool destroyPending_ = false;
};

}  // namespace engine
