// Art decoded ahead of the screen that shows it.
#include "core/resource/IndexManager.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/TemplateArt.h"
#include "ui/ViewUtils.h"

void ViewUtils::WarmUpTemplateArt(std::string_view name, const engine::Node* asker) {
    const std::string path = IndexManager::Instance().getPrefabPath(name);
    if (path.empty()) return;
    const engine::TemplateDocument doc = engine::TemplateLoader::Read(path);
    if (!doc.json) return;
    const engine::NodeRef screen(const_cast<engine::Node*>(asker));
    const auto shown = [screen] { return screen && screen->ActiveInHierarchy(); };
    for (const std::string& art : engine::TemplateArt(*doc.json)) engine::SpriteWarmup::Ask(art, shown);
}
