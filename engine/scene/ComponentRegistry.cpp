// Name -> factory table of component types.
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Keeps two process-wide maps in step: component name to factory, for building from template
// fields, and C++ type to name, for the way back. Register fills both, Create and Has read the
// first, and NameOf reads the second.
struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

// A function-local static is built on first call, so registrations from other files' static
// initialisers find it ready.
Registry& Table() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    auto& t = Table();
    // Copies the name; the next line moves it away.
    t.names[type] = name;
    t.factories[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) { return Table().factories.contains(name); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const FieldReader& fields) {
    auto& t = Table();
    auto it = t.factories.find(name);
    if (it == t.factories.end()) return nullptr;
    return it->second(fields);
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    auto& t = Table();
    auto it = t.names.find(typeid(component));
    return it == t.names.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine
