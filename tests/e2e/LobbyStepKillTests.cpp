// Each of the lobby's steps on the record survives a kill at any moment of
// it: a child process runs the real game with a large record (3,000 owned
// photos, so that storing takes a while), does the step and is killed at a
// fixed point of it; the game restarted on its data folder has the whole step
// or none of it, and a second restart changes nothing more.
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/data/GalleryModel.h"
#include "core/data/LocalSave.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "lobby/gallery/GalleryUI.h"
#include "tests/e2e/SpecialFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/OwnedPhotos.h"
#include "ui/ViewUtils.h"
#include "ui/views/AdVideoUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

constexpr int kLargeRecord = 3000;
constexpr int kFirstLargeId = 500000;
constexpr int kBoughtSet = 4;  // a set paid with gold
constexpr const char* kShopList = "ShopArea/StoreLayout/Scroll View/Viewport/Content/";

// Where the child is killed, in the order a step passes them.
enum class KillPoint {
    BeforeStep,         // everything is ready, the step has not begun
    AtFirstStore,       // the step's first write of the record is on disk
    ReturnedUnflushed,  // the frame that ran the step is over, the writer may not have written yet
    Flushed,            // what the step stored is on disk
};

// The parts of the record a step may change.
struct Shape {
    int gold = 0;
    int gem = 0;
    int owned = 0;
    bool hasSet = false;   // the bought set unlocked and in use
    bool lastDrawn = false;  // the last owned photo is a drawn special photo not yet played
    bool drawGuided = false;  // the special-unlock guide's draw step is done

    bool operator==(const Shape&) const = default;
};

std::string Describe(const Shape& s) {
    return "gold " + std::to_string(s.gold) + ", gem " + std::to_string(s.gem) + ", owned " + std::to_string(s.owned) +
           (s.hasSet ? ", the set" : "") + (s.lastDrawn ? ", a drawn photo last" : "") +
           (s.drawGuided ? ", the guide's draw step" : "");
}

Shape ShapeOf(const Save& save) {
    Shape s;
    s.gold = save.gold;
    s.gem = save.gem;
    s.owned = static_cast<int>(save.ownPhotoIds.size());
    auto has = [](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), kBoughtSet) != ids.end(); };
    s.hasSet = has(save.galleryIds) && has(save.currentGalleryIds);
    const PhotoPtr last = save.ownPhotoIds.empty() ? nullptr : save.ownPhotoIds.back();
    s.lastDrawn = last && last->Category == PhotoCategory::SPECIAL && last->Status == PhotoStatus::Unknown;
    s.drawGuided = save.HasGuide(GuideType::UNLOCK_SPECAIL_CHOUKA);
    return s;
}

// What the child saw before the step, sent before it dies.
struct Seen {
    Shape before;
    Shape whole;  // the record with the step done
};

class LobbyStepKillTest;

struct StepCase {
    const char* name;
    // The player's level and whether the special-unlock guide is done.
    int level;
    bool guideDone;
    // Makes the screen where the step is one tap away; answers false when it cannot.
    bool (*prepare)(LobbyStepKillTest&);
    // What the step changes: the record as prepared, changed.
    Shape (*whole)(Shape before);
    // Starts the step and runs frames until `stored` holds; false when it never did.
    bool (*act)(LobbyStepKillTest&, const std::function<bool()>& stored);
};

struct KillCase {
    const StepCase* step;
    KillPoint point;
    const char* pointName;
};

// Names the row in test output.
void PrintTo(const KillCase& c, std::ostream* out) { *out << c.step->name << " killed " << c.pointName; }

using Child = ::test::KilledChild<Seen>;

class LobbyStepKillTest : public SpecialTest, public ::testing::WithParamInterface<KillCase> {
public:
    using LobbyTest::Node;
    using LobbyTest::Run;
    using LobbyTest::Shown;
    using LobbyTest::Tap;
    using SpecialTest::Box;
    using SpecialTest::OpenSpecialTab;

    game::GameOptions QuickVideos() {
        game::GameOptions o = Options();
        o.settings.push_back({"ads.fill_seconds", 0.2});
        o.settings.push_back({"ads.video_seconds", 1.0});
        return o;
    }

    // A returning player at `level` owning 3,000 photos besides what the game
    // grants; the special-unlock guide is done, or only its first step.
    bool BootLarge(int level, bool guideDone) {
        const auto options = QuickVideos();
        Boot(&options);
        Save& player = TestPlayer();
        player.level = level;
        player.gold = 2000;
        player.gem = 50;
        player.guideTypes = {GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM};
        if (guideDone) {
            player.guideTypes.push_back(GuideType::UNLOCK_SPECAIL_CHOUKA);
            player.guideTypes.push_back(GuideType::UNLOCK_SPECAIL_PLAY);
        }
        ::test::OwnPhotos(player.ownPhotoIds, kLargeRecord, kFirstLargeId);
        SaveModel::ForceStorageSave();
        Boot(&options);
        return Lobby() != nullptr && SaveModel::GetPlayer().ownPhotoIds.size() >= std::size_t(kLargeRecord);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            app->Frame();
        }
        return done();
    }
    // Taps the node (delivered with the next frame) and runs until `stored`.
    bool TapUntil(engine::Node* node, const std::function<bool()>& stored, double seconds = 1.0) {
        if (node == nullptr || !node->ActiveInHierarchy()) return false;
        engine::UiSystem::Tap(*node);
        return RunUntil(stored, seconds);
    }

    template <class T>
    static std::shared_ptr<T> OpenScreen() {
        std::shared_ptr<T> found;
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            auto t = std::dynamic_pointer_cast<T>(ui);
            if (t && t->Root() != nullptr) found = t;
        }
        return found;
    }

    std::shared_ptr<GalleryUI> album;
    engine::NodeRef setPayButton;

    // The child: prepares, reports, and is killed at the point.
    [[noreturn]] void RunChild(const KillCase& kill, int reportFd) {
        auto fail = [](int code) { _exit(code); };
        if (!BootLarge(kill.step->level, kill.step->guideDone)) fail(10);
        if (!kill.step->prepare(*this)) fail(11);
        if (!engine::Prefs::Flush()) fail(12);
        Seen seen;
        seen.before = ShapeOf(SaveModel::GetPlayer());
        seen.whole = kill.step->whole(seen.before);
        Child::Send(reportFd, seen, 13);
        if (kill.point == KillPoint::BeforeStep) Child::Kill(true, 14);

        int stores = 0;
        LocalSave::SetUserSavedHookForTesting([&stores, point = kill.point] {
            ++stores;
            if (point == KillPoint::AtFirstStore) Child::Kill(true, 16);
        });
        if (!kill.step->act(*this, [&stores] { return stores > 0; })) fail(18);
        Child::Kill(kill.point == KillPoint::Flushed, 20);
    }

    Save Restarted() {
        LocalSave::SetUserSavedHookForTesting({});
        const auto options = QuickVideos();
        Boot(&options);
        return SaveModel::GetPlayer();
    }
};

// ---- the steps ----

bool OpenTopics(LobbyStepKillTest& t) {
    t.OpenSpecialTab();
    return t.Box(1) != nullptr && t.Box(3) != nullptr;
}

bool DrawFrom(LobbyStepKillTest& t, int topic, const std::function<bool()>& stored) {
    SpecailItem* box = t.Box(topic);
    return box && t.TapUntil(box->GetNode().Find(boxPaths::kBuy.path), stored);
}

Shape Drawn(Shape s, int gold, int gem) {
    s.gold -= gold;
    s.gem -= gem;
    s.owned += 1;
    s.lastDrawn = true;
    return s;
}

const StepCase kDrawWithGold{
    "draw_with_gold", 6, true, OpenTopics, [](Shape s) { return Drawn(s, 300, 0); },
    [](LobbyStepKillTest& t, const std::function<bool()>& stored) { return DrawFrom(t, 1, stored); }};

const StepCase kDrawWithDiamonds{
    "draw_with_diamonds", 6, true, OpenTopics, [](Shape s) { return Drawn(s, 0, 10); },
    [](LobbyStepKillTest& t, const std::function<bool()>& stored) { return DrawFrom(t, 3, stored); }};

// At the unlock level the guide makes topic 2's draw free; the draw records the guide's step.
const StepCase kFreeGuidedDraw{
    "free_guided_draw", 4, false,
    [](LobbyStepKillTest& t) {
        t.OpenSpecialTab();
        t.Run(1.0);  // the boxes' scale animation
        return t.Box(2) != nullptr && t.Box(2)->isFree;
    },
    [](Shape s) {
        s = Drawn(s, 0, 0);
        s.drawGuided = true;
        return s;
    },
    [](LobbyStepKillTest& t, const std::function<bool()>& stored) { return DrawFrom(t, 2, stored); }};

// The album's tile-set list, shown in a holder of its own as the album does not show it.
bool OpenTileSets(LobbyStepKillTest& t) {
    t.Tap("GalleryBtn");
    t.album = LobbyStepKillTest::OpenScreen<GalleryUI>();
    if (!t.album) return false;
    ViewUtils::SetActive(t.album->Root(), "PhotoAlbum/PreviewContent", false);
    engine::Node* holder = t.album->Root()->CreateChild("TileSets");
    holder->Rect().sizeDelta = {960, 1700};
    auto* grid = holder->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {960, 240};
    grid->spacing = {0, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    t.album->ShowGalleryList(holder);
    t.Run(0.3);
    // The rows follow the set table.
    int row = 0;
    for (const auto& data : GalleryModel::galleryData) {
        if (data.id == kBoughtSet) break;
        ++row;
    }
    if (row >= static_cast<int>(holder->ChildCount())) return false;
    t.setPayButton = engine::NodeRef(holder->Child(std::size_t(row))->Find(GalleryUI::ItemPaths::PayBtn));
    return t.setPayButton.Get() != nullptr && t.setPayButton.Get()->ActiveInHierarchy();
}

const StepCase kTileSetPurchase{
    "tile_set_purchase", 6, true, OpenTileSets,
    [](Shape s) {
        s.gold -= 800;
        s.hasSet = true;
        return s;
    },
    [](LobbyStepKillTest& t, const std::function<bool()>& stored) { return t.TapUntil(t.setPayButton.Get(), stored); }};

bool OpenShop(LobbyStepKillTest& t) {
    t.Tap("BottomArea/ShopBtn");
    return t.Shown("ShopArea");
}

// The coin entry's video, watched to its end and closed: its reward is the step.
const StepCase kStoreVideoReward{
    "store_video_reward", 6, true, OpenShop,
    [](Shape s) {
        s.gold += 100;
        return s;
    },
    [](LobbyStepKillTest& t, const std::function<bool()>& stored) {
        engine::Node* buy = t.Node(std::string(kShopList) + "CoinItem/BtnBuy");
        if (buy == nullptr) return false;
        engine::UiSystem::Tap(*buy);
        std::shared_ptr<AdVideoUI> video;
        if (!t.RunUntil([&] { return stored() || (video = LobbyStepKillTest::OpenScreen<AdVideoUI>()) != nullptr; }, 10))
            return false;
        if (!video) return stored();
        if (!t.RunUntil([&] { return stored() || video->Completed(); }, 10)) return false;
        if (stored()) return true;
        engine::Node* close = TarnHelper::FindTheChild(video->Root(), AdVideoUI::Paths::CloseBtn);
        return t.TapUntil(close, stored, 3.0);
    }};

TEST_P(LobbyStepKillTest, the_restarted_game_has_the_whole_step_or_none_of_it) {
    const KillCase& kill = GetParam();
    const auto run = Child::Run([&](int reportFd) { RunChild(kill, reportFd); });
    ASSERT_EQ(run.error, "");
    const Seen seen = run.report;
    ASSERT_FALSE(seen.whole == seen.before) << "a step that changes nothing proves nothing";

    const Shape after = ShapeOf(Restarted());
    const bool whole = after == seen.whole;
    const bool none = after == seen.before;
    EXPECT_TRUE(whole || none) << "half a step: " << Describe(after) << "; before " << Describe(seen.before)
                               << "; whole " << Describe(seen.whole);
    switch (kill.point) {
        case KillPoint::BeforeStep: EXPECT_TRUE(none) << Describe(after); break;
        case KillPoint::AtFirstStore:
        case KillPoint::Flushed: EXPECT_TRUE(whole) << Describe(after); break;
        case KillPoint::ReturnedUnflushed: break;
    }
    EXPECT_GE(after.owned, kLargeRecord) << "the large record is kept";

    // Nothing is finished or paid a second time by a later start.
    EXPECT_EQ(ShapeOf(Restarted()), after);
}

std::vector<KillCase> AllCases() {
    const StepCase* steps[] = {&kDrawWithGold, &kDrawWithDiamonds, &kFreeGuidedDraw, &kTileSetPurchase,
                               &kStoreVideoReward};
    const std::pair<KillPoint, const char*> points[] = {{KillPoint::BeforeStep, "before_the_step"},
                                                        {KillPoint::AtFirstStore, "at_its_first_store"},
                                                        {KillPoint::ReturnedUnflushed, "returned_not_flushed"},
                                                        {KillPoint::Flushed, "flushed"}};
    std::vector<KillCase> cases;
    for (const StepCase* step : steps)
        for (const auto& [point, name] : points) cases.push_back({step, point, name});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, LobbyStepKillTest, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(info.param.step->name) + "_" + info.param.pointName;
});

}  // namespace
}  // namespace lobby::test
