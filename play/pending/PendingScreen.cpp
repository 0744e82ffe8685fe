// Screen base stand-in; see PendingScreen.h.
#include "play/pending/PendingScreen.h"

#include "core/resource/IndexManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"

namespace play::pending {
namespace {

// Ties a screen object to the scene node built from its template. The root's delegate holds the
// owning pointer to the screen, while the static current-screen slot and the update callback hold
// weak ones, so neither prolongs its life. Delays and routines run on the delegate, so they need
// an attached root.
std::weak_ptr<PendingScreen>& CurrentScreen() {
    static std::weak_ptr<PendingScreen> current;
    return current;
}

// Both parameters are taken by value so that they live in the coroutine frame across the wait.
engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

// A child is tested before its own subtree, and that subtree before the next sibling.
engine::Node* SearchDepthFirst(const engine::Node& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::Node* child = parent.Child(i);
        if (child->Name() == name) return child;
        if (engine::Node* found = SearchDepthFirst(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void RootDelegate::OnUpdate() {
    if (onUpdate) onUpdate();
}

void RootDelegate::OnDestroy() {
    // Moving the pointer to a local keeps the screen alive through OnDestroyRoot, even when the
    // delegate was its last owner.
    auto keep = std::move(screen);
    if (keep) keep->OnDestroyRoot();
}

bool PendingScreen::CreateAndAttachRoot(const std::string& formName) {
    const std::string path = IndexManager::Instance().getPrefabPath(formName);
    std::string error;
    auto built = path.empty() ? nullptr : engine::TemplateLoader::Load(path, &error);
    if (!built) {
        engine::LogError("Cannot build the screen \"" + formName + "\" " + error);
        return false;
    }
    // The previous screen is closed only once the new template is built, so a failed load leaves
    // it open.
    if (auto previous = CurrentScreen().lock(); previous && previous.get() != this) previous->Close();
    built->SetName(formName);
    auto* delegate = built->AddComponent<RootDelegate>();
    // The screen must already be owned by a shared_ptr, or shared_from_this throws.
    delegate->screen = shared_from_this();
    std::weak_ptr<PendingScreen> weak = weak_from_this();
    delegate->onUpdate = [weak] {
        if (auto s = weak.lock()) s->Update();
    };
    delegate_ = delegate;
    root = engine::Engine::Get().Scenes().ActiveScene().AddRoot(std::move(built));
    CurrentScreen() = weak;
    return static_cast<bool>(root);
}

engine::Node* PendingScreen::FindAChild(const engine::Node* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    if (engine::Node* direct = parent->Find(name)) return direct;
    return SearchDepthFirst(*parent, name);
}

void PendingScreen::Close() {
    if (auto* node = root.Get()) engine::Destroy(node);
}

engine::RoutineHandle PendingScreen::Delay(float seconds, std::function<void()> action) {
    return StartRoutine(DelayRoutine(seconds, std::move(action)));
}

engine::RoutineHandle PendingScreen::StartRoutine(engine::Routine routine) {
    auto* delegate = delegate_.Get();
    // With no delegate, or an inactive root, the routine is not started and an empty handle comes
    // back.
    if (delegate == nullptr || !delegate->GetNode().ActiveInHierarchy()) return {};
    return delegate->StartRoutine(std::move(routine));
}

std::shared_ptr<PendingScreen> PendingScreen::Current() { return CurrentScreen().lock(); }

}  // namespace play::pending
