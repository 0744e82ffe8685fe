// A component of type T fetched from a target node on first use and kept
// until it is destroyed; a missing one is logged on every call until it exists.
#pragma once

#include <string>

#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

template <class T>
class DelayGetComponent {
public:
    T* Get(const engine::Node& target) {
        if (!_instance) _instance = target.GetComponent<T>();
        if (!_instance) {
            engine::LogError(target.Name() + " not get component " + Pavane::Quillet::Base::SimpleTypeName<T>());
        }
        return _instance.Get();
    }

private:
    engine::Handle<T> _instance;
};

namespace Pavane::Quillet::Util {
template <class T>
using DelayGetComponent = ::DelayGetComponent<T>;
}  // namespace Pavane::Quillet::Util
