// Node trees from JSON templates, with errors by file and field path.
#include "engine/scene/TemplateLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"

namespace engine {
namespace {

// Created on first use with the folder source. Returning a reference lets SetSource replace it in
// place.
TemplateSource& Source() {
    static TemplateSource source = FileTemplateSource(GAME_RESOURCE_DIR);
    return source;
}

// Builds one node and recurses for its children. A bad field throws, and the unique_ptrs on the
// way up free the part already built, so callers get a whole tree or none.
std::unique_ptr<Node> BuildNode(const FieldReader& f) {
    f.RequireOnly({"name", "active", "tag", "layer", "rect", "scale", "rotation", "components", "children"});
    auto node = std::make_unique<Node>(f.String("name", "Node"));
    // The node's own value is passed as the default, so a missing key leaves it unchanged. The
    // rect fields below work the same way.
    node->SetTag(f.String("tag", node->Tag()));
    node->SetLayer(f.Int("layer", 0));

    RectTransform& rect = node->Rect();
    const FieldReader r = f.Object("rect");
    r.RequireOnly({"anchorMin", "anchorMax", "pivot", "pos", "size"});
    rect.anchorMin = r.Vector2("anchorMin", rect.anchorMin);
    rect.anchorMax = r.Vector2("anchorMax", rect.anchorMax);
    rect.pivot = r.Vector2("pivot", rect.pivot);
    rect.anchoredPosition = r.Vector3("pos", rect.anchoredPosition);
    rect.sizeDelta = r.Vector2("size", rect.sizeDelta);
    rect.localScale = f.Vector3("scale", rect.localScale);
    rect.localRotationZ = f.Float("rotation", 0);

    if (const auto* components = f.Raw("components")) {
        if (!components->is_array()) f.Fail("components", "expected an array");
        for (std::size_t i = 0; i < components->size(); ++i) {
            // The reader carries its position in the document, so errors inside the component name
            // it: the second component of a root's first child is at "/children/0/components/1".
            const FieldReader c((*components)[i], f.File(), f.PathOf("components") + "/" + std::to_string(i));
            const auto* type = c.Raw("type");
            if (type == nullptr || !type->is_string()) c.Fail("type", "expected the component's type name");
            const auto name = type->get<std::string>();
            auto component = ComponentRegistry::Create(name, c);
            // A null from the registry means the type name is not known to it. Failing here keeps
            // the tree from being built without that component.
            if (!component) c.Fail("type", "unknown component type '" + name + "'");
            node->AddComponent(std::move(component));
        }
    }
    if (const auto* children = f.Raw("children")) {
        if (!children->is_array()) f.Fail("children", "expected an array");
        for (std::size_t i = 0; i < children->size(); ++i) {
            node->AddChild(BuildNode(FieldReader((*children)[i], f.File(), f.PathOf("children") + "/" + std::to_string(i))));
        }
    }
    // Last, so the subtree is built before anything could become active.
    node->SetActive(f.Bool("active", true));
    return node;
}

// Logs every failure, and also hands the message to callers that passed a string.
void Report(const std::string& message, std::string* error) {
    LogError("template: " + message);
    if (error != nullptr) *error = message;
}

}  // namespace

std::unique_ptr<Node> TemplateLoader::Build(const Json& node, std::string_view file, std::string* error) {
    try {
        return BuildNode(FieldReader(node, std::string(file), ""));
    } catch (const TemplateError& e) {
        // TemplateError derives from std::exception, so it must be caught first. Its message
        // already names the file; other exceptions get the file name put in front.
        Report(e.what(), error);
    } catch (const std::exception& e) {
        Report(std::string(file) + ": " + e.what(), error);
    }
    return nullptr;
}

// No roots is not an error: a template without "roots" gives an empty vector, while a failure
// gives nullopt. Callers must test the optional, not the size.
std::optional<std::vector<std::unique_ptr<Node>>> TemplateLoader::BuildScene(const Json& scene, std::string_view file,
                                                                             std::string* error) {
    try {
        const FieldReader f(scene, std::string(file), "");
        f.RequireOnly({"name", "roots"});
        // The value is dropped; SceneManager names the scene after the name it was asked to load.
        f.String("name", "");
        std::vector<std::unique_ptr<Node>> roots;
        if (const auto* list = f.Raw("roots")) {
            if (!list->is_array()) f.Fail("roots", "expected an array");
            for (std::size_t i = 0; i < list->size(); ++i) {
                // If a later root fails, the vector frees the roots built before it, so a scene is
                // never returned in part.
                roots.push_back(BuildNode(FieldReader((*list)[i], f.File(), "/roots/" + std::to_string(i))));
            }
        }
        return roots;
    } catch (const TemplateError& e) {
        Report(e.what(), error);
    } catch (const std::exception& e) {
        Report(std::string(file) + ": " + e.what(), error);
    }
    return std::nullopt;
}

TemplateDocument TemplateLoader::Read(std::string_view path) {
    // An empty std::function would throw when called, so an unset source yields an empty document,
    // which the next line turns into a "not found" error.
    TemplateDocument doc = Source() ? Source()(path) : TemplateDocument{};
    if (!doc.json && doc.error.empty()) doc.error = std::string(path) + ": not found";
    if (!doc.json) LogError("template: " + doc.error);
    return doc;
}

std::unique_ptr<Node> TemplateLoader::Load(std::string_view path, std::string* error) {
    TemplateDocument doc = Read(path);
    if (!doc.json) {
        // Read has already logged the miss, so the message is only copied here.
        if (error != nullptr) *error = doc.error;
        return nullptr;
    }
    return Build(*doc.json, doc.file, error);
}

// Affects later reads only; documents already handed out keep their json through the shared_ptr.
void TemplateLoader::SetSource(TemplateSource source) { Source() = std::move(source); }

}  // namespace engine
