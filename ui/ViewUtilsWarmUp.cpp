// Art decoded ahead of the screen that shows it.
#include <map>
#include <string>
#include <vector>

#include "core/resource/IndexManager.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/TemplateArt.h"
#include "ui/ViewUtils.h"
#include "ui/framework/UIManager.h"

namespace {

// A template's art, found once: a screen may ask for it again each time it comes to rest.
const std::vector<std::string>& ArtOf(std::string_view name) {
    // std::less<> allows a lookup by string_view without building a string. Map entries do not
    // move when others are added, so the returned references stay valid.
    static std::map<std::string, std::vector<std::string>, std::less<>> found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    std::vector<std::string> art;
    const std::string path = IndexManager::Instance().getPrefabPath(name);
    if (!path.empty()) {
        const engine::TemplateDocument doc = engine::TemplateLoader::Read(path);
        if (doc.json) art = engine::TemplateArt(*doc.json);
    }
    // An unknown name or an unreadable template is stored as an empty list, so it is not looked up
    // again.
    return found.emplace(std::string(name), std::move(art)).first->second;
}

}  // namespace

void ViewUtils::WarmUpTemplateArt(std::string_view name, const engine::Node* asker, std::string_view forScreen) {
    for (const std::string& art : ArtOf(name)) WarmUpPicture(art, asker, forScreen.empty() ? name : forScreen);
}

void ViewUtils::WarmUpPicture(std::string_view path, const engine::Node* asker, std::string_view forScreen) {
    const engine::NodeRef screen(const_cast<engine::Node*>(asker));
    // The test may run after the asker is gone, so it holds a handle and not the raw pointer; a
    // lost asker simply answers false.
    engine::SpriteWarmup::Ask(path, [screen] { return screen && IsTopScreen(screen.Get()); }, forScreen);
}

bool ViewUtils::IsTopScreen(const engine::Node* root) {
    if (root == nullptr) return false;
    // Searched from the top of the stack down. The first active pop-up decides alone; closed or
    // empty entries are passed over, so an inactive top lets the one below it count.
    for (auto it = UIManager::_StaPopUpForms.rbegin(); it != UIManager::_StaPopUpForms.rend(); ++it) {
        const engine::Node* shown = *it ? (*it)->Root() : nullptr;
        if (shown != nullptr && shown->ActiveSelf()) return shown == root;
    }
    // Reached only when no pop-up is active.
    const auto normal = UIManager::GetCurrentNormalView();
    return normal && normal->Root() == root;
}
