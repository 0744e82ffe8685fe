// The win screen through the real game: a level won by tapping pairs opens
// it once every star has arrived; it grants the photo at once, pays its gold
// once (claim, double claim, the tutorial's own claim), keeps an earlier
// like or dislike mark, saves only the real picture, and leaves once.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/data/SaveModel.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "play/model/Board.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUI.h"
#include "support/PicturesFolder.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

// Drives the real game from a won board into the win screen, then checks the result in the
// player's record, in the stored record and in the pixels of the frame. A test boots, opens a
// level and calls PlayBoard, which taps pairs until none is left and runs on until the screen is
// up; before that Win() gives nothing. WaitForSpinner must come before a tap on the claim buttons,
// since they take taps only once faded in. Score and remaining time are noted after the board is
// won, so that a test can work out the gold itself.
class WinScreenTest : public WinScreenBase {
protected:
    int OpenWinScreens() {
        int n = 0;
        // The cast gives null for a form of another type, which adds 0. Counting in the manager's
        // whole table also finds a second win screen filed under another name, which Win() alone
        // would not show.
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) n += std::dynamic_pointer_cast<WinUI>(ui) != nullptr;
        return n;
    }
    // Plays the open level to an empty board, then waits for the stars.
    void PlayBoard() {
        PlayToLastMatch();
        auto ui = Screen();
        Run(4.0);
        score = ui->Score();
        remain = ui->Level().levelRemainTime;
    }
    // The pairs are asked for afresh on every turn, because each removed pair changes which others
    // can be linked. An empty list can also mean a stuck board, so Won() decides afterwards. The
    // cap of 100 ends the loop when taps stop removing pairs.
    void PlayToLastMatch() {
        auto ui = Screen();
        ASSERT_TRUE(ui);
        int matches = 0;
        while (!ui->BoardModel().LinkablePairs().empty() && matches < 100) {
            const auto pair = ui->BoardModel().LinkablePairs().front();
            TapPair(pair);
            ++matches;
        }
        ASSERT_TRUE(ui->Won());
        EXPECT_FALSE(Win()) << "the win screen waits for the last star";
    }
    // Frames until the spinner content has faded in and takes taps (at most 6 s).
    void WaitForSpinner() {
        // The 120 frames in 6 s make one frame 0.05 s. Full alpha is not enough: until
        // blocksRaycasts is on as well, the group takes no taps. The content is looked up on every
        // turn, and a group that is ready at once costs no frame.
        for (int i = 0; i < 120; ++i) {
            engine::Node* content = Node("Content/SpinnerContent");
            auto* group = content ? content->GetComponent<engine::CanvasGroup>() : nullptr;
            if (group && group->alpha >= 1 && group->blocksRaycasts) return;
            app->Frame();
        }
        ADD_FAILURE() << "the spinner content never faded in";
    }
    engine::Node* Node(const std::string& path) { return Win() ? Win()->FindAChild(path) : nullptr; }
    std::string TextOf(const std::string& path) {
        auto win = Win();
        // The qualified name is needed: the member of the same name hides the namespace's function
        // inside this class.
        return win ? play::test::TextOf(*win, path) : "<none>";
    }
    // False means hidden or that the win screen is gone, so a check that something is hidden needs
    // a separate check that the window is open.
    bool Shown(const std::string& path) {
        auto win = Win();
        return win && Shows(*win, path);
    }
    // Goes through the UI system and runs one frame, so the caller sees the state after the tap.
    // The assertion leaves only this helper; the test itself runs on after a missing node.
    void Tap(const std::string& path) {
        engine::Node* n = Node(path);
        ASSERT_NE(n, nullptr) << path;
        engine::UiSystem::Tap(*n);
        app->Frame();
    }
    int Gold() const { return SaveModel::GetPlayer().gold; }
    // Hands back the entry in the player's own list, not a copy of the photo, so its Status is the
    // live one. The first entry with the ID wins, and null means the photo is not owned.
    PhotoPtr Owned(int id) {
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds)
            if (p && p->ID == id) return p;
        return nullptr;
    }

    ::test::PicturesFolder pictures;
    int score = 0;
    int remain = 0;
};

TEST_F(WinScreenTest, a_won_level_grants_the_photo_pays_the_claim_once_and_continues_to_the_next_level) {
    Boot();
    OpenLevel(2);
    const PhotoPtr photo = Screen()->Level().curPhoto;
    ASSERT_TRUE(photo);
    const int goldBefore = Gold();
    PlayBoard();

    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_EQ(OpenWinScreens(), 1);
    EXPECT_EQ(win->level, 2);
    // Granted and stored the moment it opened, before any gold.
    ASSERT_TRUE(Owned(photo->ID));
    EXPECT_EQ(Owned(photo->ID)->Status, PhotoStatus::Own);
    // Read from the stored record, not from memory: a photo granted but not yet written would pass
    // the check above and fail here.
    const auto stored = StoredRecord()["ownPhotoIds"];
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const auto& p) { return p["ID"] == photo->ID; }));
    EXPECT_EQ(Gold(), goldBefore);

    // Each division rounds down by itself. A score of 101 with 23 seconds left gives 33 + 2 = 35,
    // while rounding only the sum would give 36.
    const int base = score / 3 + remain / 8;
    EXPECT_EQ(win->totalAddGoldValue, base);
    EXPECT_EQ(TextOf("Content/SpinnerContent/Coins/Text"), std::to_string(base));
    EXPECT_FALSE(Shown("Content/SpinnerContent/AdBtn/ad"));
    EXPECT_FALSE(Shown("Content/Buttons"));

    WaitForSpinner();
    EXPECT_EQ(TextOf("Content/SpinnerContent/AdBtn/num"), "X" + std::to_string(win->Multiplier()));
    Tap("Content/SpinnerContent/NothanksBtn");
    EXPECT_EQ(Gold(), goldBefore + base);
    EXPECT_EQ(StoredRecord()["gold"].get<int>(), goldBefore + base);
    EXPECT_FALSE(Shown("Content/SpinnerContent"));
    EXPECT_TRUE(Shown("Content/Buttons"));
    // A second tap, or a double claim after it, pays nothing more.
    win->OnClickClaim();
    // Called directly because the buttons are hidden by now, so the handlers' own guards are
    // tested. A double claim pays only after its animation, and the 5 s leave time for such a late
    // payment to show.
    win->OnClickDoubleClaim();
    Run(5.0);
    EXPECT_EQ(Gold(), goldBefore + base);
    auto* counter = win->topAreaGold.Get() ? win->topAreaGold->Find("Text") : nullptr;
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->GetText(), std::to_string(goldBefore + base));

    EXPECT_TRUE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_FALSE(Shown("Content/Buttons/BackHomeBtn"));
    // Kept for comparison, so that a newly opened game screen can be told from the old one reused
    // with level 3 in it.
    auto before = Screen();
    Tap("Content/Buttons/ReStartBtn");
    Run(1.0);
    EXPECT_FALSE(Win());
    ASSERT_TRUE(Screen());
    EXPECT_NE(Screen(), before);
    EXPECT_EQ(Screen()->Level().level, 3);
}

TEST_F(WinScreenTest, the_double_claim_pays_the_multiplier_shown_at_the_tap) {
    Boot();
    OpenLevel(2);
    const int goldBefore = Gold();
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    WaitForSpinner();
    Tap("Content/SpinnerContent/AdBtn");
    // Read after the tap and its frame, so the needle must already be at rest; the angle noted
    // next has to be unchanged 1.5 s later. With a base of 40 and X3 shown, the gold must rise by
    // 120 and the coin text must read 120.
    const int shown = win->Multiplier();
    const float angle = win->currentAngle;
    EXPECT_FALSE(Shown("Content/SpinnerContent/NothanksBtn"));
    win->OnClickClaim();  // the claim is gone once the double claim is taken
    Run(1.5);
    EXPECT_FLOAT_EQ(win->currentAngle, angle) << "the needle stopped at the tap";
    // Makes 4 s since the tap: the multiplied gold is paid and the text has reached it, but the
    // buttons are still hidden. They must be out 3 s later. Changing the length of the coin
    // animation moves these checks.
    Run(2.5);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue * shown);
    EXPECT_EQ(TextOf("Content/SpinnerContent/Coins/Text"), std::to_string(win->totalAddGoldValue * shown));
    EXPECT_FALSE(Shown("Content/Buttons"));
    Run(3.0);
    EXPECT_TRUE(Shown("Content/Buttons"));
    win->OnClickDoubleClaim();
    win->OnClickClaim();
    Run(4.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue * shown);
}

TEST_F(WinScreenTest, the_tutorial_claims_by_itself_once_without_the_needle) {
    Boot();  // the first run opens the tutorial level
    ASSERT_EQ(Screen()->Level().level, 1);
    const int goldBefore = Gold();
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->level, 1);
    // Nothing is tapped here, so gold paid by now can only come from the screen's own claim. The
    // two handler calls further down must then add nothing.
    Run(3.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue);
    EXPECT_FALSE(Shown("Content/SpinnerContent"));
    EXPECT_TRUE(Shown("Content/Buttons"));
    win->OnClickClaim();
    win->OnClickDoubleClaim();
    Run(4.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue);
}

TEST_F(WinScreenTest, home_leaves_once_and_leaving_chooses_no_other_game) {
    Boot();
    OpenLevel(3);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    // Level 3 leads to the special topics: home only, until the reward-level offer was seen.
    EXPECT_FALSE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_TRUE(Shown("Content/Buttons/BackHomeBtn"));
    TestPlayer().guideTypes.push_back(GuideType::REWARD_LEVEL_PLAY);
    // The choice between next level and home is worked out again from the player's record, so the
    // guide entry added above takes effect without reopening the screen.
    win->Refresh();
    EXPECT_TRUE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_FALSE(Shown("Content/Buttons/BackHomeBtn"));

    int lobbies = 0, choices = 0;
    ScreenOpeners::Register(UIManager::LobbyUIName, [&] { ++lobbies; });
    // The hook is wrapped, not replaced: the saved copy still makes the real choice. Calling
    // through WinHooks inside the wrapper would call the wrapper itself without end.
    auto next = WinHooks::Get().nextLevelPhoto;
    WinHooks::Get().nextLevelPhoto = [&, next] {
        ++choices;
        return next();
    };
    Tap("Content/Buttons/BackBtn");
    // Three more ways of leaving follow the tap on the back button. Only the first may act, so the
    // lobby opens once and the late continue starts no level.
    win->OnClickHome();
    win->OnClickContinue();
    win->Close();
    Run(0.5);
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(choices, 0) << "the next game was chosen and stored with the win";
    EXPECT_FALSE(Win());
    EXPECT_EQ(SaveModel::GetPlayer().CurGameLevelType, GameLevelType::NORMAL) << "level 4 is not a reward level";
}

TEST_F(WinScreenTest, a_photo_won_again_keeps_its_like_or_dislike_mark) {
    Boot();
    // Held before the loop because every pass replaces the record's current photo; all three cases
    // start from the same picture.
    const PhotoPtr base = SaveModel::GetPlayer().curPhoto;
    ASSERT_TRUE(base);
    struct Case {
        PhotoStatus before, after;
        bool heart, down;
    } cases[] = {
        {PhotoStatus::Heart, PhotoStatus::Heart, true, false},
        {PhotoStatus::Down, PhotoStatus::Down, false, true},
        {PhotoStatus::Unknown, PhotoStatus::Own, false, false},  // handed out, not yet won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Save& save = TestPlayer();
        // The owned entry and the level's photo are separate copies with the same ID. A mark on
        // one does not show on the other, so the win has to find the owned entry by ID to keep its
        // mark.
        auto mine = std::make_shared<Photo>(*base);
        mine->Status = c.before;
        // Each pass ends with the photo marked Down. If that entry stayed, Owned() would find it
        // before the new one, and the third case would read Down where it expects Own.
        std::erase_if(save.ownPhotoIds, [&](const PhotoPtr& p) { return p && p->ID == base->ID; });
        save.ownPhotoIds.push_back(mine);
        save.curPhoto = std::make_shared<Photo>(*base);  // the level's own copy, as loaded
        save.curPhoto->Status = PhotoStatus::Unknown;
        OpenLevel(2);
        PlayBoard();
        auto win = Win();
        ASSERT_TRUE(win);
        EXPECT_EQ(Owned(base->ID)->Status, c.after);
        Run(2.0);
        win->OnClickClaim();
        app->Frame();
        EXPECT_EQ(Shown("Content/Buttons/HeartBtn/Selected"), c.heart);
        EXPECT_EQ(Shown("Content/Buttons/DownBtn/Selected"), c.down);
        // Like, then dislike, must end at Down from each of the three starting marks, with only
        // one of the two buttons selected.
        win->OnClickLike();
        win->OnClickDislike();
        EXPECT_EQ(Owned(base->ID)->Status, PhotoStatus::Down) << "the two marks replace each other";
        EXPECT_TRUE(Shown("Content/Buttons/DownBtn/Selected"));
        EXPECT_FALSE(Shown("Content/Buttons/HeartBtn/Selected"));
        win->OnClickContinue();
        Run(0.5);
        EXPECT_EQ(Owned(base->ID)->Status, PhotoStatus::Down);
        const auto stored = StoredRecord()["ownPhotoIds"];
        auto entry = std::find_if(stored.begin(), stored.end(), [&](const auto& p) { return p["ID"] == base->ID; });
        ASSERT_NE(entry, stored.end());
        EXPECT_EQ((*entry)["Status"].get<int>(), static_cast<int>(PhotoStatus::Down));
    }
}

TEST_F(WinScreenTest, download_saves_only_the_real_picture_and_shows_the_outcome) {
    Boot();
    OpenLevel(2);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->PhotoLoaded());
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    auto* download = Node("Content/Buttons/DownloadBtn")->GetComponent<engine::Button>();
    EXPECT_TRUE(download->interactable);

    struct Case {
        bool succeeds;
        const char* toast;
    } cases[] = {{true, "Success"}, {false, "permission"}};
    const std::string file = win->photo->AssetName + ".png";
    for (const Case& c : cases) {
        if (c.succeeds) {
            pictures.Unblock();
        } else {
            pictures.Block();
        }
        Tap("Content/Buttons/DownloadBtn");
        app->Frame();
        std::shared_ptr<HintUI> toast;
        ASSERT_TRUE(UIManager::TryGetAView(toast));
        EXPECT_NE(toast->content.find(c.toast), std::string::npos) << toast->content;
        Run(2.5);
    }
    pictures.Unblock();
    // One successful and one blocked download must leave exactly one file, so this also shows that
    // the blocked one left nothing behind.
    ASSERT_EQ(pictures.Files(), std::vector<std::string>{file}) << "the saved photo, named after it";
    // The real picture, not the packed stand-in.
    SDL_Surface* png = IMG_Load((pictures.Album() / file).c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, win->_bgSprite->texture->Width());
    EXPECT_EQ(png->h, win->_bgSprite->texture->Height());
    EXPECT_NE(png->w, engine::Sprites::Load(WinUI::kPreviewFallback)->texture->Width());
    SDL_FreeSurface(png);
}

TEST_F(WinScreenTest, a_photo_that_cannot_be_loaded_is_never_saved) {
    Boot();
    // A copy, so the original photo keeps its names. Both asset names are changed, so neither the
    // full picture nor the preview can load, and it is set before OpenLevel so that the level is
    // played with it.
    auto missing = std::make_shared<Photo>(*SaveModel::GetPlayer().curPhoto);
    missing->ID = 99999;
    missing->AssetName = "no_such_photo";
    missing->PreviewAssetName = "no_such_preview";
    TestPlayer().curPhoto = missing;
    OpenLevel(2);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->PhotoLoaded());
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    EXPECT_FALSE(Node("Content/Buttons/DownloadBtn")->GetComponent<engine::Button>()->interactable);
    Tap("Content/Buttons/DownloadBtn");
    // The tap tests the disabled button, this call the handler behind it; neither may write a
    // file.
    win->OnClickDownload();
    Run(0.5);
    EXPECT_TRUE(pictures.Files().empty());
    auto* photo = Node("Content/phpto_bg/photo")->GetComponent<engine::Image>();
    EXPECT_EQ(photo->GetSprite(), engine::Sprites::Load(WinUI::kPreviewFallback)) << "the packed stand-in is shown";
    ASSERT_TRUE(Owned(99999)) << "the photo is granted all the same";
}

}  // namespace
}  // namespace play::test

namespace play::test {
namespace {

// Channels are int rather than Uint8 so that a failure message prints them as numbers, not as
// characters.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Expects four bytes per pixel with red, green and blue first, and y counted from the top. Rows
// are stepped by pitch because they may be padded: with a pitch of 4320, x 5 and y 2 lie at 8640 +
// 20 = 8660. The colour is copied out before the surface is freed. Each call reads back the whole
// frame.
Rgb PixelAt(engine::RenderTarget& target, int x, int y) {
    SDL_Surface* s = target.ReadPixels();
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

TEST_F(WinScreenTest, the_win_screen_draws_the_photo_the_stamp_the_dial_and_the_claim_buttons) {
    Boot();
    OpenLevel(2);
    PlayBoard();
    ASSERT_TRUE(Win());
    WaitForSpinner();
    // The needle held upright, so the probes do not depend on the swing.
    auto win = Win();
    win->IsStopSpinner = true;
    // The running swing would turn the needle again in the next frame, so it is stopped before the
    // rotation is set to zero. The frame after that draws the upright needle the probes look at.
    win->spinnerTask.Stop();
    win->spinnerImage->GetNode().Rect().localRotationZ = 0;
    app->Frame();
    engine::RenderTarget& target = *app->Target();
    // Saved before the probes run, so there is a picture to look at when one of them fails.
    ASSERT_TRUE(target.SavePng(std::string(GAME_BINARY_DIR) + "/win_screen.png"));
    // Design pixels, y down, each with the colour class it must have.
    struct Probe {
        const char* what;
        int x, y;
        std::function<bool(const Rgb&)> ok;
    } probes[] = {
        {"photo frame, white", 290, 580, [](const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; }},
        {"the photo, not dimmed", 540, 500, [](const Rgb& c) { return c.r + c.g + c.b > 360; }},
        {"stamp ring, red", 610, 890, [](const Rgb& c) { return c.r > 200 && c.g < 110 && c.b < 120; }},
        {"upright needle, red", 540, 1232, [](const Rgb& c) { return c.r > 220 && c.r - c.g > 40; }},
        {"X5 zone, pink", 437, 1100, [](const Rgb& c) { return c.r > 140 && c.b > 70 && c.g < 80; }},
        {"X3 zone, green", 600, 1130, [](const Rgb& c) { return c.g > c.r + 50 && c.g > c.b + 50; }},
        {"right X2 zone, blue", 800, 1232, [](const Rgb& c) { return c.b > 200 && c.r < 100; }},
        {"double claim, orange", 540, 1715, [](const Rgb& c) { return c.r > 230 && c.g > 110 && c.g < 180 && c.b < 80; }},
        {"claim, light grey", 360, 1810, [](const Rgb& c) { return c.r > 170 && std::abs(c.r - c.b) < 30; }},
        {"the game under the mask, dim", 60, 1000, [](const Rgb& c) { return c.r < 90 && c.g < 90 && c.b < 90; }},
    };
    // No frame runs between the probes, so all of them look at the same picture, and a failed one
    // does not keep the rest from being checked. The limits are ranges, not exact colours: 240,
    // 150, 30 passes as the orange button.
    for (const Probe& p : probes) {
        const Rgb c = PixelAt(target, p.x, p.y);
        EXPECT_TRUE(p.ok(c)) << p.what << " at (" << p.x << "," << p.y << "): " << c.r << "," << c.g << "," << c.b;
    }
    EXPECT_EQ(TextOf("Content/SpinnerContent/AdBtn/num"), "X" + std::to_string(win->Multiplier()));
}


// The same limits as the stamp ring probe. Keeping green below 110 shuts out white and the orange
// button, which are just as strong in red.
bool StampRed(const Uint8* p) { return p[0] > 200 && p[1] < 110 && p[2] < 120; }

// Red pixels of the stamp's colour in the frame, every fourth pixel of every fourth row.
int StampRedSamples(engine::RenderTarget& target) {
    // Reads the frame once for all samples. One pixel in 16 is looked at, so the count compares
    // with an area divided by 16.
    SDL_Surface* s = target.ReadPixels();
    int n = 0;
    for (int y = 0; y < s->h; y += 4) {
        for (int x = 0; x < s->w; x += 4) n += StampRed(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    }
    SDL_FreeSurface(s);
    return n;
}

TEST_F(WinScreenTest, the_stamp_stays_on_the_screen_from_the_first_frame_until_it_lands) {
    Boot();
    OpenLevel(2);
    PlayToLastMatch();
    // Stops at the first frame that has the win screen. PlayBoard would run a fixed 4 s and could
    // miss the start of the stamp's animation.
    for (int i = 0; i < 200 && !Win(); ++i) app->Frame();
    ASSERT_TRUE(Win());
    engine::Node* stamp = Node("Content/phpto_bg/yinzhang");
    engine::Node* label = Node("Content/phpto_bg/yinzhang/Text");
    ASSERT_TRUE(stamp && label);
    const SDL_Rect screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    // The right and bottom edges may equal the screen's size, since a box's last pixel is at x + w
    // - 1.
    const auto inside = [&](const SDL_Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w && r.y + r.h <= screen.h;
    };
    // At most the stamp's own square at its largest, 1.75 times its side, in red.
    const int mostRed = static_cast<int>(340 * 1.75f * 340 * 1.75f / 16);
    for (int frame = 0; frame < 50; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        app->Frame();
        const SDL_Rect box = engine::ScreenBoxOf(*stamp, screen.h);
        ASSERT_TRUE(inside(box)) << box.x << "," << box.y << " " << box.w << "x" << box.h;
        ASSERT_TRUE(inside(engine::ScreenBoxOf(*label, screen.h)));
        // Reading the frame back is slow, so the red is counted in 10 of the 50 frames, while the
        // boxes are checked in every one. The limit is 340 * 1.75 = 595, squared 354025, over 16 =
        // 22126 samples.
        if (frame % 5 == 0) {
            ASSERT_LE(StampRedSamples(*app->Target()), mostRed) << "the stamp fills no more than itself";
        }
    }
    // Landed: its own size, over the photo's corner.
    EXPECT_FLOAT_EQ(stamp->Rect().localScale.x, 1.0f);
    const SDL_Rect landed = engine::ScreenBoxOf(*stamp, screen.h);
    EXPECT_EQ(landed.w, 340);
    // A point 100 left of the stamp's centre and 60 below it, about 117 pixels away and so well
    // within the 170 of half its side.
    const Rgb ring = PixelAt(*app->Target(), landed.x + landed.w / 2 - 100, landed.y + landed.h / 2 + 60);
    EXPECT_TRUE(ring.r > 200 && ring.g < 110) << ring.r << "," << ring.g << "," << ring.b;
}

TEST_F(WinScreenTest, the_gold_counter_covers_the_game_s_and_stays_lit_while_the_coins_land) {
    Boot();
    OpenLevel(2);
    engine::RenderTarget& target = *app->Target();
    const int h = engine::Screen::Height();
    app->Frame();
    const SDL_Rect gameGold = engine::ScreenBoxOf(*Screen()->FindAChild("TopArea/Gold"), h);
    const SDL_Rect pause = engine::ScreenBoxOf(*Screen()->FindAChild("TopArea/PauseBtn"), h);
    // The middle of the counter's coin icon, as the game screen shows it undimmed.
    const SDL_Rect icon = engine::ScreenBoxOf(*Screen()->FindAChild("TopArea/Gold/Icon"), h);
    const int px = icon.x + icon.w / 2 - 10, py = icon.y + icon.h / 2 + 10;
    // Taken before the level is won, while no mask lies over the game. The same point is compared
    // later, which works only because the win screen's counter has exactly the same box.
    const Rgb lit = PixelAt(target, px, py);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    WaitForSpinner();
    engine::Node* counter = win->topAreaGold.Get();
    ASSERT_NE(counter, nullptr);
    const SDL_Rect winGold = engine::ScreenBoxOf(*counter, h);
    EXPECT_TRUE(SDL_RectEquals(&winGold, &gameGold)) << winGold.x << "," << winGold.y << " " << winGold.w << "x"
                                                     << winGold.h;
    EXPECT_FALSE(SDL_HasIntersection(&winGold, &pause)) << "the pause button stays clear";

    Tap("Content/SpinnerContent/NothanksBtn");
    // Short enough to catch the coins on their way, when the spinner content is already hidden but
    // its counter must still be up.
    Run(0.3);
    EXPECT_FALSE(Shown("Content/SpinnerContent"));
    ASSERT_TRUE(counter->ActiveInHierarchy()) << "the coins' counter is on the screen";
    const SDL_Rect after = engine::ScreenBoxOf(*counter, h);
    EXPECT_TRUE(SDL_RectEquals(&after, &winGold)) << "in the same place";
    const Rgb shown = PixelAt(target, px, py);
    // The three channel differences are added up: 8 + 8 + 7 = 23 still passes. That leaves room
    // for small drawing differences, while a coin dimmed to half its brightness is far outside.
    EXPECT_LT(std::abs(shown.r - lit.r) + std::abs(shown.g - lit.g) + std::abs(shown.b - lit.b), 24)
        << "lit like the game's counter, not dimmed: " << shown.r << "," << shown.g << "," << shown.b << " vs "
        << lit.r << "," << lit.g << "," << lit.b;
    Run(3.0);
    EXPECT_EQ(counter->Find("Text")->GetComponent<engine::Text>()->GetText(), std::to_string(Gold()));
}

}  // namespace
}  // namespace play::test
