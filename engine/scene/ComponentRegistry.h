// Component types by the name templates use: "type": "Image" builds an Image
// from the component's JSON fields. Registering a type is one line:
//   engine::ComponentRegistry::Register<Image>("Image");
// T is default-constructed; if it has `void ReadFields(const engine::FieldReader&)`
// that reads the template fields into it (and reports a bad one through the reader).
// Registering a name again replaces the earlier type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/FieldReader.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>(const FieldReader&)>;

    template <class T>
        requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    static void Register(std::string name) {
        Register(std::move(name), typeid(T), [](const FieldReader& fields) -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>();
            if constexpr (requires(T& t) { t.ReadFields(fields); }) component->ReadFields(fields);
            return component;
        });
    }
    static void Register(std::string name, std::type_index type, Factory factory);

    static bool Has(std::string_view name);
    // Builds the named type from its fields; null when the name is not registered.
    // A bad field throws TemplateError (through the reader).
    static std::unique_ptr<Component> Create(std::string_view name, const FieldReader& fields);
    // The registered name of the component's dynamic type; empty when unregistered.
    static std::string_view NameOf(const Component& component);
};

}  // namespace engine
