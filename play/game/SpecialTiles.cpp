// The special pair's effects and the bomb guide; see SpecialTiles.h.
#include "play/game/SpecialTiles.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/util/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "play/game/BoardController.h"
#include "play/model/Board.h"
#include "play/shared/GamePools.h"
#include "play/view/Item.h"
#include "ui/views/GuideUI.h"

namespace play {
namespace {

void Play(const char* sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySingle(sound);
}

// Takes a part of a cell view out into the board container where it stands,
// at its size (its anchors stretched it inside the cell), so it stays visible
// after its cell is hidden.
engine::Node* Lift(engine::Node& part, engine::Node& container) {
    // A special tile's pulse must not fight the effect's own tweens.
    engine::KillTweens(part);
    const engine::Vec3 world = part.WorldPosition();
    const engine::Vec2 size = part.Size();
    part.SetParent(&container, false);
    auto& rect = part.Rect();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = size;
    rect.localScale = {1, 1, 1};
    part.SetWorldPosition(world);
    part.SetActive(true);
    return &part;
}

}  // namespace

engine::Vec3 SpecialTiles::SlotWorld(int id) const {
    const BoardController& board = board_;
    engine::Node* content = board.Container();
    const Point at = board.Model().SlotOf(id);
    const engine::Vec3 local = board.GetItemPos(at.x, at.y);
    if (content == nullptr) return local;
    const engine::Vec2 world = content->WorldMatrix().Apply({local.x, local.y});
    return {world.x, world.y, 0};
}

void SpecialTiles::Explode(engine::Vec3 at) {
    engine::Node* root = parts_.root();
    engine::Node* effect = root ? GamePools().SpawnFromPool(EXPLOSION_POOL) : nullptr;
    if (effect == nullptr) return;
    effect->SetParent(root, false);
    effect->Rect().localScale = {EXPLOSION_SCALE, EXPLOSION_SCALE, 1};
    effect->SetWorldPosition(at);
    effect->SetActive(true);
    // A screen torn down before then takes the effect with it; the pool makes another.
    engine::NodeRef ref(effect);
    parts_.delay(EXPLOSION_SECONDS, [ref] { GamePools().ReturnFromPool(EXPLOSION_POOL, ref); });
}

void SpecialTiles::OnMatched(int type, int first, int second) {
    if (type == Board::TYPE_ROCKET) {
        Rocket(first, second);
    } else if (type == Board::TYPE_BLACK_HOLE) {
        BlackHole(second);
    }
}

// ---- rockets ----

void SpecialTiles::Rocket(int first, int second) {
    Play("Sound/rocket2");
    BoardController& board = board_;
    const std::vector<int> targets = board.Model().RocketTargets();
    engine::Node* content = board.Container();
    if (targets.size() != 2 || content == nullptr) {
        Finish();
        return;
    }
    targets_ = targets;
    arrived_ = 0;
    const std::weak_ptr<void> alive = life_.Weak();
    const int rockets[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        const int target = targets[std::size_t(k)];
        Item* view = board.ViewOf(rockets[k]);
        engine::Image* image = view ? view->ItemImage() : nullptr;
        engine::Node* rocket = image ? Lift(image->GetNode(), *content) : nullptr;
        if (rocket == nullptr) {
            RocketArrived(target, nullptr);
            continue;
        }
        lifted_.emplace_back(rocket);
        // The picture points up and to the left; mirrored, it faces its target.
        const engine::Vec3 from = rocket->WorldPosition();
        const engine::Vec3 to = SlotWorld(target);
        rocket->Rect().localScale = {from.x < to.x ? -1.0f : 1.0f, from.y > to.y ? -1.0f : 1.0f, 1};
        engine::NodeRef ref(rocket);
        engine::DOMove(*rocket, to, ROCKET_FLIGHT).SetEase(engine::Ease::Linear).OnComplete([alive, this, target, ref] {
            if (!alive.expired()) RocketArrived(target, ref.Get());
        });
    }
}

void SpecialTiles::RocketArrived(int target, engine::Node* rocket) {
    BoardController& board = board_;
    if (rocket != nullptr) rocket->SetActive(false);
    if (Item* view = board.ViewOf(target)) view->fly();
    Explode(SlotWorld(target));
    // F's rocket lands first; S's landing sounds the blast and, a second
    // later, the pair leaves.
    if (++arrived_ < 2) return;
    Play("Sound/bomb");
    const std::vector<int> targets = targets_;
    parts_.delay(EXPLOSION_SECONDS, [alive = life_.Weak(), this, targets] {
        if (!alive.expired()) RemoveVictims(targets);
    });
}

// ---- the black hole ----

void SpecialTiles::BlackHole(int hole) {
    Play("Sound/blackhole");
    BoardController& board = board_;
    const std::vector<int> victims = board.Model().BlackHoleVictims(board.Model().SlotOf(hole));
    engine::Node* content = board.Container();
    Item* view = board.ViewOf(hole);
    engine::Image* image = view ? view->ItemImage() : nullptr;
    engine::Node* picture = image && content ? Lift(image->GetNode(), *content) : nullptr;
    const float spin = HOLE_GROWTH * static_cast<float>(HOLE_TURNS);
    if (picture != nullptr) {
        lifted_.emplace_back(picture);
        engine::DOScale(*picture, 4.0f, HOLE_GROWTH).SetEase(engine::Ease::Linear);
        picture->Rect().localRotationZ = 0;
        engine::DOLocalRotateZ(*picture, -360.0f, HOLE_GROWTH).SetEase(engine::Ease::Linear).SetLoops(HOLE_TURNS);
    }
    const std::weak_ptr<void> alive = life_.Weak();
    engine::NodeRef centre(picture);
    parts_.delay(HOLE_PULL_START, [alive, this, victims, centre] {
        if (alive.expired()) return;
        BoardController& shown = board_;
        engine::Node* into = shown.Container();
        const engine::Node* hole = centre.Get();
        for (int id : victims) {
            Item* victim = shown.ViewOf(id);
            engine::Image* bg = victim ? victim->Bg() : nullptr;
            if (bg == nullptr || into == nullptr) continue;
            engine::Node* part = Lift(bg->GetNode(), *into);
            lifted_.emplace_back(part);
            if (hole != nullptr) engine::DOMove(*part, hole->WorldPosition(), 0.6f);
            engine::NodeRef ref(part);
            engine::DOScale(*part, 1.2f, 0.3f).OnComplete([ref] {
                if (auto* node = ref.Get()) engine::DOScale(*node, 0.0f, 0.3f);
            });
        }
    });
    parts_.delay(spin, [alive, this, victims, centre] {
        if (auto* node = centre.Get()) node->SetActive(false);
        if (!alive.expired()) RemoveVictims(victims);
    });
}

// ---- the removal ----

void SpecialTiles::RemoveVictims(const std::vector<int>& victims) {
    // Each pair leaves from its slots as the slides before it left them.
    for (const auto& [a, b] : Board::VictimPairs(victims)) board_.TakeVictims(a, b);
    Finish();
}

void SpecialTiles::Finish() {
    for (const engine::NodeRef& part : lifted_) engine::Destroy(part.Get());
    lifted_.clear();
    running_ = false;
    parts_.inputMask(false);
    if (!board_.Model().IsFinish()) board_.CheckHaveCanLink();
}

// ---- the bomb guide ----

void SpecialTiles::Guide() {
    const Save& player = SaveModel::GetPlayer();
    const Board& board = board_.Model();
    if (!board.HasBomb() || player.bobmGuide) return;
    Item* view = board_.ViewAt(board.BombCell());
    if (view == nullptr) return;
    // The overlay shows a picture of the cell; the cell itself keeps counting behind it.
    GuideUI::Create(&view->GetNode(), [] {}, BOMB_TIP);
    SaveModel::StoreBombGuideShown();
}

}  // namespace play
