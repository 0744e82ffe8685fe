// The lobby's special area through the real game: a returning player at a
// chosen level with chosen balances, helpers for the topic boxes, the draw
// result and the toasts, and the record as the store holds it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/MyMessage.h"
#include "core/data/Config.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "lobby/special/ChouKaUI.h"
#include "platform/analytics/AnalyticsService.h"
#include "lobby/special/SpecailItem.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "support/JsonLines.h"
#include "tests/e2e/LobbyFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {

namespace area = special::paths::lobby;
namespace boxPaths = special::paths::box;
namespace result = special::paths::chouka;

class SpecialTest : public LobbyTest {
protected:
    void TearDown() override {
        LobbyTest::TearDown();
        // The screen registry outlives a run of the game.
        UIManager::ClearAllCache();
    }

    // A returning player; `guideDone` marks the special-unlock guide done unless asked otherwise.
    void BootPlayer(int level, int gold, int gem, bool guideDone = true) {
        // Each player starts from a clean data folder.
        app.reset();
        SaveModel::Reset();
        std::filesystem::remove_all(dir);
        // The analytics file of the embedded default goes with the folder.
        platform::AnalyticsService::Reset();
        auto options = Options();
        if (smallScreen) {
            // Long reveals draw a frame per step: a quarter of the pixels does the same work.
            options.screenWidth = 540;
            options.screenHeight = 960;
        }
        Boot(&options);
        Save& player = TestPlayer();
        player.level = level;
        player.gold = gold;
        player.gem = gem;
        if (guideDone) {
            player.guideTypes = {GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM, GuideType::UNLOCK_SPECAIL_CHOUKA,
                                 GuideType::UNLOCK_SPECAIL_PLAY};
        }
        SaveModel::ForceStorageSave();
        Boot(&options);
        ASSERT_TRUE(Lobby());
    }
    void OpenSpecialTab() {
        Tap("BottomArea/SpecialBtn");
        ASSERT_TRUE(Shown("SpecailArea"));
    }

    // Boots on a 540x960 screen (same layout, scaled).
    bool smallScreen = false;

    // ---- boxes ----
    SpecailItem* Box(int topicId) {
        engine::Node* holder = Node(area::kBoxContent.path);
        if (holder == nullptr) return nullptr;
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            auto* box = holder->Child(i)->GetComponent<SpecailItem>();
            if (box != nullptr && !holder->Child(i)->IsDestroyPending() && box->SpecailNameData().ID == topicId) return box;
        }
        return nullptr;
    }
    void TapIn(engine::Node& parent, const std::string& path) {
        engine::Node* node = TarnHelper::FindTheChild(&parent, path);
        ASSERT_NE(node, nullptr) << path;
        engine::UiSystem::Tap(*node);
        Run(0.2);
    }
    std::string BoxText(int topicId, const TemplatePath& path) {
        SpecailItem* box = Box(topicId);
        engine::Node* node = box ? TarnHelper::FindTheChild(&box->GetNode(), path.path) : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }
    // Taps the box's increase button until it shows `quantity`.
    void SetQuantity(int topicId, int quantity) {
        for (int guard = 0; guard < 10 && Box(topicId)->Quantity() < quantity; ++guard) {
            TapIn(Box(topicId)->GetNode(), boxPaths::kIncrease.path);
        }
        ASSERT_EQ(Box(topicId)->Quantity(), quantity);
    }
    void Buy(int topicId) { TapIn(Box(topicId)->GetNode(), boxPaths::kBuy.path); }

    // ---- photos ----
    static std::vector<PhotoPtr> TopicPhotos(int topicId) { return special::TopicPhotos(topicId); }
    static std::vector<int> OwnedIds(int topicId) {
        std::vector<int> ids;
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds)
            if (p && p->Category == PhotoCategory::SPECIAL && p->OneLevelCategory == topicId) ids.push_back(p->ID);
        return ids;
    }
    // Owns the photos of the topic as drawn, leaving `left` of them not owned.
    static void OwnAllBut(int topicId, int left) {
        auto photos = TopicPhotos(topicId);
        for (std::size_t i = 0; i + left < photos.size(); ++i) SaveModel::AddOwnPhotoIds(photos[i]);
        SaveModel::ForceStorageSave();
    }

    // ---- the draw result ----
    std::shared_ptr<ChouKaUI> Result() { return ChouKaUI::Current(); }
    engine::Node* ResultNode(const std::string& path) {
        auto ui = Result();
        return ui ? TarnHelper::FindTheChild(ui->Root(), path) : nullptr;
    }
    bool ResultShown(const std::string& path) {
        engine::Node* node = ResultNode(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    void TapResult(const std::string& path) {
        engine::Node* node = ResultNode(path);
        ASSERT_NE(node, nullptr) << path;
        engine::UiSystem::Tap(*node);
        Run(0.2);
    }
    // Runs until the reveal of the open result ends and its last card has landed.
    void RunReveal() {
        for (int guard = 0; guard < 600 && Result() && Result()->Revealing(); ++guard) app->Frame();
        Run(ChouKaUI::kTweenSeconds + 0.1);
    }

    // ---- toasts, the store, analytics ----
    std::string Toast() {
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            auto toast = std::dynamic_pointer_cast<HintUI>(ui);
            if (toast && toast->Root() != nullptr) return toast->content;
        }
        return "";
    }
    nlohmann::json StoredRecord() { return nlohmann::json::parse(engine::Prefs::GetString("USER_SAVE", "{}")); }
    std::vector<std::string> Events() {
        return ::test::EventNames(::test::ReadJsonLines(platform::AnalyticsService::EventFile()));
    }
    bool HasEvent(const std::string& name) {
        const auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

}  // namespace lobby::test
