// Lookups and typed access over engine objects (nodes and components; a node
// is also its own transform here), and plain lists used as stacks. Every
// lookup answers null for a missing object, child, component or type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/TarnHelper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

// An axis-aligned box by its centre and half-extents.
struct Bounds {
    engine::Vec3 center;
    engine::Vec3 extents;
};

class ObjectExtentions {
public:
    // ---- named children ----
    // The deep search of TarnHelper::FindTheChild.
    static engine::Node* FindAChild(const engine::Node* node, std::string_view name);
    template <class T>
    static T* FindAChild(const engine::Node* node, std::string_view name) {
        return TarnHelper::GetTheChildComponent<T>(node, name);
    }
    // The component of a registered type name on the found child.
    static engine::Component* FindAChildByType(const engine::Node* node, std::string_view name,
                                               std::string_view componentType);
    // Direct path lookup only ("Btn", "A/B"); an empty name is the object's own node.
    static engine::Node* FindChild(engine::Object* object, std::string_view name);
    static engine::Component* GetChildByName(engine::Object* object, std::string_view name,
                                             std::string_view componentType);
    // Every component of the type on FindChild's node and below it (inactive
    // ones with includeInactive); empty when the child is missing, or the type
    // is not registered (then logged).
    static std::vector<engine::Component*> GetChildrenByName(engine::Object* object, std::string_view name,
                                                             std::string_view componentType,
                                                             std::string_view componentAssembly,
                                                             bool includeInactive);
    static engine::Node* GetGameObjectByName(engine::Object* object, std::string_view name);
    // Null for a negative index or one past the children.
    static engine::Node* GetChildGameObject(engine::Object* object, int index);

    // ---- typed access ----
    // The node of a node or component.
    static engine::Node* GetTransform(engine::Object* object);
    static engine::Node* GetGameObject(engine::Object* object);
    template <class T>
    static T* GetComponent(engine::Object* object) {
        if (object == nullptr) return nullptr;
        if (auto* self = dynamic_cast<T*>(object)) return self;
        engine::Node* node = GetGameObject(object);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    // Adds a T to the object's node and answers the node's first T (an older
    // one when it had one already); a T itself comes back unchanged.
    template <class T>
    static T* AddComponent(engine::Object* object) {
        if (object == nullptr) return nullptr;
        if (auto* self = dynamic_cast<T*>(object)) return self;
        engine::Node* node = GetGameObject(object);
        if (node == nullptr) return nullptr;
        node->AddComponent<T>();
        return node->GetComponent<T>();
    }
    static std::string GetAssemblyQualifiedName(std::string_view typeName, std::string_view assemblyName,
                                                std::string_view version = "0.0.0.0",
                                                std::string_view culture = "neutral",
                                                std::string_view publicKeyToken = {});
    // The layer number of the name on the node and every node below it; an
    // unknown name is logged and changes nothing.
    static void SetLayerWithChildren(engine::Node* node, std::string_view layerName);
    // The engine's layer numbers by name: Default 0, TransparentFX 1,
    // Ignore Raycast 2, Water 4, UI 5; -1 for any other name.
    static int NameToLayer(std::string_view layerName);
    // What an orthographic camera at the node sees: centred on it, half as wide
    // as the screen's aspect times the size, half as high as the size, flat.
    static Bounds OrthographicBounds(const engine::Node& camera, float orthographicSize);

    // ---- lists as stacks ----
    template <class T>
    static void Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
    }
    template <class T>
    static T Peek(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T{};
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }
    // The default value for an index outside the list, negative ones included.
    template <class T>
    static T At(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
        return list[static_cast<std::size_t>(index)];
    }
};
