// Art decoded ahead of the screen that shows it.
#include "core/resource/IndexManager.h"
#include "core/resource/iResourceManager.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/TemplateArt.h"
#include "ui/ViewUtils.h"

void ViewUtils::WarmUpTemplateArt(std::string_view name) {
    const std::string path = IndexManager::Instance().getPrefabPath(name);
    if (path.empty()) return;
    const engine::TemplateDocument doc = engine::TemplateLoader::Read(path);
    if (!doc.json) return;
    for (const std::string& art : engine::TemplateArt(*doc.json)) engine::SpriteWarmup::Ask(art);
}

void ViewUtils::WarmUpSprite(std::string_view spriteName) {
    if (spriteName.empty()) return;
    const auto source = iResourceManager::ResolveSprite(spriteName);
    if (!source.path.empty()) engine::SpriteWarmup::Ask(source.path);
}
