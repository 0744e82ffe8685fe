// My topics through the real game: the list of owned special photos, the
// filter bar and panel, quick start and its tip, and the photo preview with
// like and download.
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "core/localization/Localization.h"
#include "lobby/special/MainOptionItem.h"
#include "lobby/special/SubOptionItem.h"
#include "lobby/special/TopicItem.h"
#include "play/game/GameUI.h"
#include "support/TempFolder.h"
#include "tests/e2e/SpecialFixture.h"

namespace lobby::test {
namespace {

// The helpers read the nodes on the screen and look them up afresh on each call, because rows are
// made anew when a list is filled again and a kept node pointer would go stale.
class MyTopicTest : public SpecialTest {
protected:
    // Owns special photos by ID with the given marks, in this order.
    static void Own(const std::vector<std::pair<int, PhotoStatus>>& photos) {
        const auto table = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
        // The wanted photos are the outer loop, so they are saved in the caller's order and not
        // the table's, which the list and quick start tests rely on. An ID that the table lacks
        // adds nothing.
        for (const auto& [id, status] : photos) {
            for (const auto& p : table) {
                if (p->ID != id) continue;
                p->Status = status;
                SaveModel::AddOwnPhotoIds(p);
            }
        }
        SaveModel::ForceStorageSave();
    }
    void OpenMyTopics() {
        OpenSpecialTab();
        Tap("SpecailArea/MyTopic");
        ASSERT_TRUE(Shown(area::kMyTopicScrollView.path));
    }
    // The live children of a holder (those going at the end of the frame are not counted).
    std::vector<engine::Node*> Live(const TemplatePath& holder) {
        std::vector<engine::Node*> out;
        engine::Node* node = Node(holder.path);
        // A holder that is not found gives an empty list, so callers see a wrong size or a missing
        // label and not a crash here.
        for (std::size_t i = 0; node != nullptr && i < node->ChildCount(); ++i) {
            engine::Node* child = node->Child(i);
            if (child->ActiveSelf() && !child->IsDestroyPending()) out.push_back(child);
        }
        return out;
    }
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (engine::Node* n : Live(area::kMyTopicContent)) ids.push_back(n->GetComponent<TopicItem>()->_photo->ID);
        return ids;
    }
    // Each option has a selected and a normal face with a text of its own. The search for the text
    // starts at the face that is showing, so the hidden one's label is never read.
    static std::string Label(engine::Node* item) {
        engine::Node* shown = TarnHelper::FindTheChild(item, "Selected")->ActiveSelf() ? TarnHelper::FindTheChild(item, "Selected")
                                                                                       : TarnHelper::FindTheChild(item, "Normal");
        return TarnHelper::FindTheChild(shown, "Text")->GetComponent<engine::Text>()->GetText();
    }
    std::vector<std::string> Labels(const TemplatePath& holder) {
        std::vector<std::string> out;
        for (engine::Node* n : Live(holder)) out.push_back(Label(n));
        return out;
    }
    void TapOption(const TemplatePath& holder, const std::string& label) {
        for (engine::Node* n : Live(holder)) {
            if (Label(n) != label) continue;
            engine::UiSystem::Tap(*n);
            Run(0.2);
            // Leaves the loop at once, because the tap may have replaced the rows that this list
            // of nodes was taken from.
            return;
        }
        // FAIL returns from this helper only, which is why it is void; the calling test runs on
        // and is still reported as failed.
        FAIL() << "no option " << label;
    }
    // Answers false for an option that is not there as well as for an unselected one, so it is
    // used only to expect true. A mistyped label would slip through an expected false.
    bool OptionSelected(const TemplatePath& holder, const std::string& label) {
        for (engine::Node* n : Live(holder))
            if (Label(n) == label) return TarnHelper::FindTheChild(n, "Selected")->ActiveSelf();
        return false;
    }
    // Null when the photo has no live row, so a test asks only for photos it expects in the list.
    engine::Node* Item(int photoId) {
        for (engine::Node* n : Live(area::kMyTopicContent))
            if (n->GetComponent<TopicItem>()->_photo->ID == photoId) return n;
        return nullptr;
    }
    // The answer is the record's own photo, not a copy: a change made through it changes what the
    // player owns.
    PhotoPtr Owned(int id) {
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds)
            if (p->ID == id) return p;
        return nullptr;
    }
};

TEST_F(MyTopicTest, the_list_shows_every_owned_special_photo_with_play_or_flag) {
    BootPlayer(5, 0, 0);
    // The IDs neither rise nor fall, so a list sorted either way would fail the order check.
    Own({{215, PhotoStatus::Unknown}, {201, PhotoStatus::Heart}, {205, PhotoStatus::Down}, {210, PhotoStatus::Own},
         {200, PhotoStatus::Unknown}});
    OpenMyTopics();
    EXPECT_TRUE(Shown(area::kMyTopicTabSelected.path));
    EXPECT_FALSE(Shown(area::kBoxScrollView.path));
    EXPECT_EQ(Listed(), (std::vector<int>{215, 201, 205, 210, 200})) << "in saved order, the level photo left out";
    // Unknown marks a photo drawn but not yet won, which offers play. The other three marks all
    // mean won and show the flag, a disliked photo included.
    for (int id : {215, 200}) {
        EXPECT_TRUE(TarnHelper::FindTheChild(Item(id), "BtnPlay")->ActiveSelf()) << id;
        EXPECT_FALSE(TarnHelper::FindTheChild(Item(id), "Flag")->ActiveSelf()) << id;
    }
    for (int id : {201, 205, 210}) {
        EXPECT_FALSE(TarnHelper::FindTheChild(Item(id), "BtnPlay")->ActiveSelf()) << id;
        EXPECT_TRUE(TarnHelper::FindTheChild(Item(id), "Flag")->ActiveSelf()) << id;
    }
    EXPECT_EQ(Item(210)->GetComponent<TopicItem>()->photoImage->GetSprite()->name, "photo_210_preview");
    EXPECT_EQ(Item(210)->GetComponent<TopicItem>()->photoImage->color.a, 1) << "shown as it is, untinted";
    EXPECT_EQ(Item(210)->GetComponent<TopicItem>()->photoImage->color.r, 1);
    EXPECT_EQ(TextOf(area::kScreenText.path), "(All)");

    // Back to the boxes and here again: the list is made anew.
    Tap("SpecailArea/SpecailBox");
    Tap("SpecailArea/MyTopic");
    // Rows added to the old ones instead of replacing them would give 10.
    EXPECT_EQ(Listed().size(), 5u);
}

TEST_F(MyTopicTest, the_filter_panel_selects_rows_and_the_list_follows_on_ok) {
    BootPlayer(5, 0, 0);
    Own({{215, PhotoStatus::Unknown}, {201, PhotoStatus::Heart}, {205, PhotoStatus::Down}, {210, PhotoStatus::Own},
         {206, PhotoStatus::Own}});
    OpenMyTopics();
    EXPECT_FALSE(Shown(area::kOptions.path));
    Tap(area::kOptionsBar.path);
    ASSERT_TRUE(Shown(area::kOptions.path));
    // The arrow is turned over by its vertical scale: 1 while the panel is open, -1 while it is
    // closed.
    EXPECT_EQ(Node(area::kOptionsBarArrow.path)->Rect().localScale.y, 1);
    EXPECT_EQ(Labels(area::kMainOptionsContent), (std::vector<std::string>{"Status", "Landscape", "Ocean", "Sky"}));
    EXPECT_EQ(Labels(area::kSubOptionsContent), (std::vector<std::string>{"All", "Like", "Dislike"}));
    EXPECT_TRUE(OptionSelected(area::kMainOptionsContent, "Status")) << "the status topic is open at first";

    TapOption(area::kSubOptionsContent, "Like");
    // The count on the bar follows each tap at once, while the list changes only on OK.
    EXPECT_EQ(TextOf(area::kScreenText.path), "(1)");
    EXPECT_EQ(Listed().size(), 5u) << "the list waits for OK";
    TapOption(area::kMainOptionsContent, "Landscape");
    EXPECT_EQ(Labels(area::kSubOptionsContent), (std::vector<std::string>{"All", "Mountains", "Lakes", "Deserts"}));
    EXPECT_TRUE(OptionSelected(area::kMainOptionsContent, "Status")) << "a topic with a selected row stays marked";
    TapOption(area::kMainOptionsContent, "Landscape");
    // No row of this topic is selected yet, so being open is the only reason for its mark.
    EXPECT_TRUE(OptionSelected(area::kMainOptionsContent, "Landscape")) << "tapping the open topic keeps it open";
    TapOption(area::kSubOptionsContent, "Lakes");
    // Like from the status topic and Lakes from this one: changing topics keeps what was selected
    // in the other.
    EXPECT_EQ(TextOf(area::kScreenText.path), "(2)");

    Tap(area::kOptionsOK.path);
    EXPECT_FALSE(Shown(area::kOptions.path));
    EXPECT_EQ(Node(area::kOptionsBarArrow.path)->Rect().localScale.y, -1);
    // Selected rows add up and do not narrow each other. 201 comes in through Like, 205 and 206
    // through Lakes though neither is liked, and the dislike on 205 does not keep it out. 215 and
    // 210 match neither row.
    EXPECT_EQ(Listed(), (std::vector<int>{201, 205, 206})) << "liked photos of any topic and the Lakes";

    // "All" of a topic selects its three rows; tapped again it clears them.
    Tap(area::kOptionsBar.path);
    TapOption(area::kMainOptionsContent, "Landscape");
    TapOption(area::kSubOptionsContent, "All");
    // Like plus the three rows of the topic. Lakes was selected already and is not counted twice,
    // and "All" is not counted as a row of its own.
    EXPECT_EQ(TextOf(area::kScreenText.path), "(4)");
    EXPECT_TRUE(OptionSelected(area::kSubOptionsContent, "Deserts"));
    TapOption(area::kSubOptionsContent, "All");
    // The second tap clears Lakes too, although it had been chosen by itself before "All".
    EXPECT_EQ(TextOf(area::kScreenText.path), "(1)") << "only Like is left";

    // Reset clears the selection and opens the status topic; the list keeps its content until OK.
    Tap(area::kOptionsReset.path);
    EXPECT_EQ(TextOf(area::kScreenText.path), "(All)");
    EXPECT_EQ(Labels(area::kSubOptionsContent), (std::vector<std::string>{"All", "Like", "Dislike"}));
    EXPECT_EQ(Listed(), (std::vector<int>{201, 205, 206}));
    Tap(area::kOptionsOK.path);
    // With no row selected there is no filter, so OK brings back all five photos.
    EXPECT_EQ(Listed().size(), 5u);
}

TEST_F(MyTopicTest, quick_start_plays_the_earliest_drawn_photo_not_yet_won) {
    BootPlayer(5, 0, 0);
    // Both photos are won, so there is nothing to play yet and the button answers with a toast.
    Own({{200, PhotoStatus::Own}, {201, PhotoStatus::Heart}});
    OpenMyTopics();
    Tap(area::kQuickStart.path);
    EXPECT_EQ(Toast(), "Not enough photos");
    EXPECT_TRUE(Lobby());

    // 230 is saved before 215, so earliest means the saved order and not the lowest ID. The tab is
    // not opened again in between, so the button has to go by the record as it now stands.
    Own({{230, PhotoStatus::Unknown}, {215, PhotoStatus::Unknown}});
    Tap(area::kQuickStart.path);
    Run(1.0);
    ASSERT_TRUE(play::GameUI::Current());
    EXPECT_FALSE(Lobby());
    const auto& level = SaveModel::GetPlayer().currentLevel;
    EXPECT_EQ(level->CurGameLevelType, GameLevelType::SPECIAL);
    ASSERT_TRUE(level->curPhoto);
    EXPECT_EQ(level->curPhoto->ID, 230);
    const auto record = StoredRecord();
    EXPECT_EQ(record["currentLevel"]["CurGameLevelType"], 2) << "stored before the level opens";
    EXPECT_EQ(record["currentLevel"]["curPhoto"]["ID"], 230);
}

TEST_F(MyTopicTest, play_on_a_drawn_photo_opens_it_as_a_special_level) {
    BootPlayer(5, 0, 0);
    // 200 is the one quick start would take. Playing 216 shows that the button opens the photo of
    // its own row.
    Own({{200, PhotoStatus::Unknown}, {216, PhotoStatus::Unknown}});
    OpenMyTopics();
    // The button inside the row is tapped, because a tap on the row itself opens the preview.
    engine::UiSystem::Tap(*TarnHelper::FindTheChild(Item(216), "BtnPlay"));
    Run(1.0);
    ASSERT_TRUE(play::GameUI::Current());
    EXPECT_EQ(SaveModel::GetPlayer().currentLevel->curPhoto->ID, 216);
    EXPECT_EQ(SaveModel::GetPlayer().currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
}

TEST_F(MyTopicTest, the_tip_shows_for_two_seconds) {
    BootPlayer(5, 0, 0);
    OpenSpecialTab();
    Tap(area::kTipButton.path);
    EXPECT_TRUE(Shown(area::kTip.path));
    Run(1.0);
    Tap(area::kTipButton.path);  // shown already: the first two seconds stand
    // 1.0 + 0.85 is 1.85 s, and the frames run by the taps themselves carry it past 2 s. A tip
    // started again by the second tap would still be showing here.
    Run(0.85);
    EXPECT_FALSE(Shown(area::kTip.path));
}

TEST_F(MyTopicTest, the_preview_offers_like_and_download_only_for_a_won_photo) {
    BootPlayer(5, 0, 0);
    Own({{200, PhotoStatus::Unknown}, {201, PhotoStatus::Heart}, {205, PhotoStatus::Down}});
    OpenMyTopics();
    struct Case {
        int id;
        bool offered;
        bool hearted;
    };
    // One popup serves the three photos in turn, so 205 after 201 also shows that the selected
    // heart is not left over from the photo before.
    for (const Case& c : {Case{200, false, false}, Case{201, true, true}, Case{205, true, false}}) {
        SCOPED_TRACE(c.id);
        engine::UiSystem::Tap(*Item(c.id));
        Run(0.2);
        ASSERT_TRUE(Shown(area::kPreviewPopup.path));
        EXPECT_EQ(Shown(area::kPreviewDownload.path), c.offered);
        EXPECT_EQ(Shown(area::kPreviewHeart.path), c.offered);
        EXPECT_EQ(Shown(area::kPreviewHeartSelected.path), c.hearted);
        EXPECT_EQ(SpriteOf(area::kPreviewPhoto.path), "photo_" + std::to_string(c.id) + "_preview");
        EXPECT_FALSE(Shown(area::kPreviewLoading.path));
        Tap(area::kPreviewClose.path);
        EXPECT_FALSE(Shown(area::kPreviewPopup.path));
    }

    // Like: a liked photo becomes won, a disliked one liked; each is stored.
    struct Step {
        int id;
        PhotoStatus after;
    };
    // The steps build on each other: 201 loses its heart and gets it back, so its two rows have to
    // stay in this order. 205 goes from disliked straight to liked without passing through Own.
    for (const Step& s : {Step{201, PhotoStatus::Own}, Step{201, PhotoStatus::Heart}, Step{205, PhotoStatus::Heart}}) {
        engine::UiSystem::Tap(*Item(s.id));
        Run(0.2);
        Tap(area::kPreviewHeart.path);
        EXPECT_EQ(Owned(s.id)->Status, s.after);
        EXPECT_EQ(Shown(area::kPreviewHeartSelected.path), s.after == PhotoStatus::Heart);
        EXPECT_EQ(Shown(area::kPreviewHeartNormal.path), s.after != PhotoStatus::Heart);
        const auto record = StoredRecord();
        for (const auto& p : record["ownPhotoIds"])
            if (p["ID"] == s.id) {
                EXPECT_EQ(p["Status"], static_cast<int>(s.after));
            }
        // The loop above closes the popup with its button, and this one with a tap outside the
        // photo, so both ways are covered.
        engine::UiSystem::TapAt({540, 150});  // above the photo
        Run(0.2);
        EXPECT_FALSE(Shown(area::kPreviewPopup.path)) << "a tap beside the photo closes it";
    }
}

// Points the pictures folder at a temporary one, so that downloads do not land in the album of
// whoever runs the tests.
class DownloadTest : public MyTopicTest {
protected:
    void SetUp() override {
        MyTopicTest::SetUp();
        // Copied into a string, because the setenv that follows may invalidate the pointer getenv
        // gave. It stays empty when the variable was not set, so that TearDown can tell unset from
        // set to an empty text.
        if (const char* old = ::getenv("XDG_PICTURES_DIR")) oldPictures_ = old;
        ::setenv("XDG_PICTURES_DIR", pictures_.Path().c_str(), 1);
    }
    void TearDown() override {
        // The base goes first, so whatever it still does while shutting down sees the temporary
        // folder.
        MyTopicTest::TearDown();
        if (oldPictures_) ::setenv("XDG_PICTURES_DIR", oldPictures_->c_str(), 1);
        else ::unsetenv("XDG_PICTURES_DIR");
    }
    void RunUntil(const std::function<bool()>& done) {
        // Gives up after 100 frames without failing, so the caller checks the result again itself.
        for (int guard = 0; guard < 100 && !done(); ++guard) app->Frame();
    }
    ::test::TempFolder pictures_{"special_pictures"};
    std::optional<std::string> oldPictures_;
};

TEST_F(DownloadTest, download_saves_the_full_photo_into_the_album) {
    BootPlayer(5, 0, 0);
    Own({{201, PhotoStatus::Own}});
    OpenMyTopics();
    engine::UiSystem::Tap(*Item(201));
    Run(0.2);
    Tap(area::kPreviewDownload.path);
    RunUntil([&] { return Toast() == "Success"; });
    EXPECT_EQ(Toast(), "Success");
    // The name is that of the full picture; the preview's would end in _preview.
    EXPECT_TRUE(std::filesystem::exists(pictures_ / "album" / "photo_201.png"));
    EXPECT_TRUE(Node(area::kPreviewDownload.path)->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(HasEvent("DL_photo"));
}

TEST_F(DownloadTest, a_photo_that_cannot_be_loaded_saves_nothing_and_says_so) {
    BootPlayer(5, 0, 0);
    Own({{201, PhotoStatus::Own}});
    // Only the full picture's name is changed, so the preview still opens and the download is the
    // part that fails.
    Owned(201)->AssetName = "no_such_photo";
    OpenMyTopics();
    engine::UiSystem::Tap(*Item(201));
    Run(0.2);
    Tap(area::kPreviewDownload.path);
    // A fixed wait and not RunUntil on the toast, so that a file written late would still be
    // caught below.
    Run(1.5);
    EXPECT_EQ(Toast(), "The photo could not be loaded. Try again later.");
    EXPECT_FALSE(std::filesystem::exists(pictures_ / "album")) << "not the placeholder either";
    EXPECT_TRUE(Node(area::kPreviewDownload.path)->GetComponent<engine::Button>()->interactable)
        << "the button comes back";
    EXPECT_FALSE(HasEvent("DL_photo"));
}

}  // namespace
}  // namespace lobby::test

namespace lobby::test {
namespace {

TEST_F(MyTopicTest, a_long_topic_name_gets_a_wider_chip_instead_of_a_smaller_font) {
    // English last: the selected language outlives a run in this process.
    for (const char* language : {"German", "Korean", "English"}) {
        SCOPED_TRACE(language);
        BootPlayer(5, 0, 0);
        // Set before the tab is opened, so the chips are built with the names in this language.
        Localization::language(language);
        OpenMyTopics();
        Tap(area::kOptionsBar.path);
        ASSERT_TRUE(Shown(area::kOptions.path));
        engine::Node* row = Node(area::kMainOptionsContent.path);
        ASSERT_NE(row, nullptr);
        const auto chips = Live(area::kMainOptionsContent);
        // Stops here on an empty row, which the loop below would pass without checking anything.
        ASSERT_EQ(chips.size(), 4u);
        const int h = engine::Screen::Height();
        const SDL_Rect bar = engine::ScreenBoxOf(*row, h);
        // Begins at the row's left edge and moves to the right edge of each chip in turn, so the
        // chips have to come in order from left to right. Both comparisons allow one pixel for
        // rounding: after a chip at x 100 with width 80, the next may start at 179.
        int right = bar.x;
        for (engine::Node* chip : chips) {
            const auto* label = TarnHelper::FindTheChild(chip, "Text")->GetComponent<engine::Text>();
            // The preferred size is what the text needs at its full font size; a wider need than
            // the label has room for would mean a smaller font.
            EXPECT_LE(label->PreferredSize().x, label->GetNode().Size().x) << label->GetText() << " is drawn at its full size";
            const SDL_Rect box = engine::ScreenBoxOf(*chip, h);
            EXPECT_GE(box.x + 1, right) << label->GetText() << " overlaps the chip before it";
            right = box.x + box.w;
            EXPECT_LE(right, bar.x + bar.w + 1) << label->GetText() << " is inside the row";
        }
    }
}

}  // namespace
}  // namespace lobby::test
