// Named lookups, typed access and layers over engine objects.
#include "core/util/ObjectExtentions.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Screen.h"

namespace {

void SetLayerTree(engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) SetLayerTree(*node.Child(i), layer);
}

}  // namespace

engine::Node* ObjectExtentions::FindAChild(const engine::Node* node, std::string_view name) {
    return TarnHelper::FindTheChild(node, name);
}

engine::Component* ObjectExtentions::FindAChildByType(const engine::Node* node, std::string_view name,
                                                      std::string_view componentType) {
    engine::Node* child = TarnHelper::FindTheChild(node, name);
    return child != nullptr ? child->GetComponent(componentType) : nullptr;
}

engine::Node* ObjectExtentions::FindChild(engine::Object* object, std::string_view name) {
    engine::Node* node = GetTransform(object);
    if (node == nullptr) return nullptr;
    if (name.empty()) return node;
    return node->Find(name);
}

engine::Component* ObjectExtentions::GetChildByName(engine::Object* object, std::string_view name,
                                                    std::string_view componentType) {
    engine::Node* child = FindChild(object, name);
    return child != nullptr ? child->GetComponent(componentType) : nullptr;
}

std::vector<engine::Component*> ObjectExtentions::GetChildrenByName(engine::Object* object, std::string_view name,
                                                                    std::string_view componentType,
                                                                    std::string_view componentAssembly,
                                                                    bool includeInactive) {
    engine::Node* child = FindChild(object, name);
    if (child == nullptr) return {};
    // Component types resolve by their registered name; the assembly only
    // names the caller's intent in the error line.
    if (!engine::ComponentRegistry::Has(componentType)) {
        engine::LogError("Invalid component, name: " + std::string(componentType) +
                         ", assembly: " + std::string(componentAssembly));
        return {};
    }
    std::vector<engine::Component*> out;
    for (engine::Component* c : child->GetComponentsInChildren<engine::Component>(includeInactive)) {
        if (engine::ComponentRegistry::NameOf(*c) == componentType) out.push_back(c);
    }
    return out;
}

engine::Node* ObjectExtentions::GetGameObjectByName(engine::Object* object, std::string_view name) {
    return FindChild(object, name);
}

engine::Node* ObjectExtentions::GetChildGameObject(engine::Object* object, int index) {
    engine::Node* node = GetTransform(object);
    if (node == nullptr || index < 0) return nullptr;
    return node->Child(static_cast<std::size_t>(index));
}

engine::Node* ObjectExtentions::GetTransform(engine::Object* object) {
    if (auto* node = dynamic_cast<engine::Node*>(object)) return node;
    if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->GetNode();
    return nullptr;
}

engine::Node* ObjectExtentions::GetGameObject(engine::Object* object) { return GetTransform(object); }

std::string ObjectExtentions::GetAssemblyQualifiedName(std::string_view typeName, std::string_view assemblyName,
                                                       std::string_view version, std::string_view culture,
                                                       std::string_view publicKeyToken) {
    std::string out;
    out.append(typeName).append(", ").append(assemblyName);
    out.append(", Version=").append(version);
    out.append(", Culture=").append(culture);
    out.append(", PublicKeyToken=").append(publicKeyToken);
    return out;
}

int ObjectExtentions::NameToLayer(std::string_view layerName) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kLayers{{
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}}};
    for (const auto& [name, layer] : kLayers) {
        if (name == layerName) return layer;
    }
    return -1;
}

void ObjectExtentions::SetLayerWithChildren(engine::Node* node, std::string_view layerName) {
    if (node == nullptr) return;
    const int layer = NameToLayer(layerName);
    if (layer < 0) {
        engine::LogWarning("SetLayerWithChildren: no layer named '" + std::string(layerName) + "'");
        return;
    }
    SetLayerTree(*node, layer);
}

Bounds ObjectExtentions::OrthographicBounds(const engine::Node& camera, float orthographicSize) {
    const int height = engine::Screen::Height();
    const float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 0.0f;
    return {camera.WorldPosition(), {aspect * orthographicSize, orthographicSize, 0}};
}
