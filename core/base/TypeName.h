// Readable names of C++ types for log lines and node names: the full name with
// its namespaces ("Pavane::Quillet::Base::Foo") and the simple name ("Foo").
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Pavane::Quillet::Base {

// The demangled name of a type_info; the raw name when it cannot be demangled.
std::string FullTypeName(const std::type_info& type);
// The full name without its namespaces and enclosing classes (template
// arguments are kept).
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace Pavane::Quillet::Base
