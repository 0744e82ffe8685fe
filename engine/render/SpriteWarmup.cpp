#include "engine/render/SpriteWarmup.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/base/FreedMemory.h"
#include "engine/render/PngSlices.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct Entry {
    std::string path;
    std::unique_ptr<PngSlices> slices;  // until decoded
    std::shared_ptr<Sprite> sprite;     // once decoded
    std::function<bool()> wanted;       // while the screen that asked is up
    std::string forScreen;              // the screen that will show it
    int heldSteps = 0;
};

// Pictures let go untaken are handed back to the system, or the process would
// keep their pages at the size of the screen they were decoded for.
FreedMemoryGatherer& Freed() {
    static FreedMemoryGatherer gatherer(4 << 20);
    return gatherer;
}

// The screens that opened since the last slice.
std::vector<std::string>& OpeningNow() {
    static std::vector<std::string> screens;
    return screens;
}

std::deque<Entry>& Queue() {
    static std::deque<Entry> queue;
    return queue;
}

std::deque<Entry>::iterator Find(std::string_view path) {
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->path == path) return it;
    }
    return queue.end();
}

// Handed back some frames later: not within a screen's opening, which is about
// to fill those pages again.
constexpr int kStepsBeforeHandingBack = 10;
std::size_t freedBytes = 0;
int stepsToHandBack = 0;

std::deque<Entry>::iterator LetGo(std::deque<Entry>::iterator it) {
    if (it->sprite && it->sprite.use_count() == 1 && it->sprite->texture) {
        const SDL_Surface* pixels = it->sprite->texture->Surface();
        freedBytes += pixels ? static_cast<std::size_t>(pixels->pitch) * pixels->h : 0;
        stepsToHandBack = kStepsBeforeHandingBack;
    }
    return Queue().erase(it);
}

void Settle(Entry& entry) {
    auto texture = entry.slices->Take();
    entry.slices.reset();
    entry.sprite = Sprite::Whole(std::move(texture));
    if (entry.sprite) entry.sprite->name = entry.path.substr(entry.path.find_last_of('/') + 1);
}

}  // namespace

void SpriteWarmup::Ask(std::string_view path, std::function<bool()> wanted, std::string_view forScreen) {
    if (Find(path) != Queue().end()) return;
    // Photos (JPEG) are left out: a screen replaces its placeholder photo before drawing it.
    auto file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"});
    if (!file || file->extension() != ".png") return;
    if (Sprites::IsCached(path)) {
        // A large picture the screen before holds would go with that screen,
        // in the very frame the next one draws it: held here until then.
        auto sprite = Sprites::Load(path);
        if (sprite && static_cast<long>(sprite->w) * sprite->h >= Sprites::kLargePixels) {
            Entry entry;
            entry.path = std::string(path);
            entry.sprite = std::move(sprite);
            entry.wanted = std::move(wanted);
            entry.forScreen = std::string(forScreen);
            Queue().push_back(std::move(entry));
        }
        return;
    }
    Entry entry;
    entry.path = std::string(path);
    entry.slices = std::make_unique<PngSlices>(*file);
    entry.wanted = std::move(wanted);
    entry.forScreen = std::string(forScreen);
    Queue().push_back(std::move(entry));
}

void SpriteWarmup::Step(long pixels) {
    OpeningNow().clear();
    if (freedBytes > 0 && --stepsToHandBack <= 0) {
        Freed().Freed(freedBytes);
        freedBytes = 0;
    }
    auto& queue = Queue();
    for (Entry& entry : queue) {
        if (!entry.slices || pixels <= 0) continue;
        pixels -= std::max(1L, entry.slices->Step(pixels));
        if (entry.slices->Done()) Settle(entry);
    }
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->wanted && !it->wanted()) {
            // The screen that asked has gone: the next one takes what it shows in its first frames.
            it->wanted = nullptr;
            it->heldSteps = std::max(it->heldSteps, kHoldSteps - kStepsAfterAsker);
        }
        if (!it->slices && !it->wanted && ++it->heldSteps > kHoldSteps) {
            it = LetGo(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<Sprite> SpriteWarmup::Take(std::string_view path) {
    auto it = Find(path);
    if (it == Queue().end()) return nullptr;
    if (it->slices) {
        while (!it->slices->Done()) it->slices->Step(1L << 30);
        Settle(*it);
    }
    auto sprite = std::move(it->sprite);
    Queue().erase(it);
    return sprite;
}

void SpriteWarmup::Opening(std::string_view screen) {
    // Screens that open together (a level and its guide) keep each other's art.
    auto& opening = OpeningNow();
    opening.emplace_back(screen);
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        const bool forOne = std::find(opening.begin(), opening.end(), it->forScreen) != opening.end();
        it = forOne ? std::next(it) : LetGo(it);
    }
}

int SpriteWarmup::Waiting() { return static_cast<int>(Queue().size()); }

void SpriteWarmup::Clear() {
    Queue().clear();
    OpeningNow().clear();
}

}  // namespace engine
