// The lobby through the real game: a returning player boots into it with the
// saved counters, level and photo; the special tab's lock and its toast; the
// tabs and their areas; play opening the next level; the message channel; a
// restart; and the drawn screen checked by pixel probes.
#include <SDL.h>

#include <vector>

#include "core/base/MyMessage.h"
#include "core/localization/Localization.h"
#include "engine/render/Texture.h"
#include "play/game/GameUI.h"
#include "play/model/Board.h"
#include "tests/e2e/LobbyFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/views/HintUI.h"

namespace lobby::test {
namespace {

constexpr const char* kLocked = "BottomArea/SpecialBtn/TweenTarget/Normal/Locked";
constexpr const char* kRedDot = "BottomArea/ShopBtn/TweenTarget/Normal/tixing";

// Counts the toasts asked for (each one first closes the one before) and the ones open.
struct ToastWatch {
    // The body runs after the default member initializers, so the listener declared below is
    // complete when it is registered here.
    ToastWatch() {
        MessageCenter::AddMsgListener(MyMessageType::HINT_UI, listener);
    }
    // The listener holds a pointer to this watch, so it has to be unregistered before the watch
    // goes. For the same reason a watch stays where it was made, since a copy's listener would
    // still add to the first one's count.
    ~ToastWatch() { MessageCenter::RemoveMsgListener(MyMessageType::HINT_UI, listener); }
    std::vector<std::shared_ptr<HintUI>> Open() const {
        std::vector<std::shared_ptr<HintUI>> open;
        // The registry can hold an entry whose root is already gone, so a toast counts as open
        // only while it has one.
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            auto toast = std::dynamic_pointer_cast<HintUI>(ui);
            if (toast && toast->Root() != nullptr) open.push_back(toast);
        }
        return open;
    }
    int asked = 0;
    // Other keys on the same channel add 0. One CLOSE comes with each toast asked for, the first
    // one included, so the tests read the count before a toast is left to time out.
    MessageCenter::DelMessageDelivery listener{[this](const KeyValuesUpdate& m) { asked += m.Key() == MyMessage::CLOSE; }};
};

TEST_F(LobbyTest, returning_player_boots_into_the_lobby_with_the_saved_counters_level_and_photo) {
    BootReturning(3, 777, 12);
    ASSERT_TRUE(Lobby()) << "a saved level above 1 opens the lobby";
    EXPECT_FALSE(play::GameUI::Current()) << "not the game screen";
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "777");
    EXPECT_EQ(TextOf("TopArea/Gem/Text"), "12");
    EXPECT_EQ(TextOf("PlayBtn/Text"), "Level 3");
    EXPECT_EQ(TextOf("CenterArea/PhotoItem/Text"), "Level 3");
    const PhotoPtr photo = SaveModel::GetPlayer().curPhoto;
    ASSERT_TRUE(photo) << "the lobby is opened with a current photo";
    EXPECT_EQ(SpriteOf("Bg"), photo->AssetName);
    EXPECT_EQ(SpriteOf("CenterArea/PhotoItem/OutlineMask/photo"), photo->PreviewAssetName);
    EXPECT_FALSE(Shown("GameLoadingUI")) << "the loading panel closed once the photo arrived";
    EXPECT_FALSE(Shown("ShopArea"));
    EXPECT_FALSE(Shown("SpecailArea"));
    EXPECT_TRUE(Shown("BottomArea/LobbyBtn/TweenTarget/Selected"));
}

TEST_F(LobbyTest, a_new_player_starts_in_the_game_not_the_lobby) {
    Boot();
    EXPECT_FALSE(Lobby());
    EXPECT_TRUE(play::GameUI::Current());
}

TEST_F(LobbyTest, below_the_unlock_level_the_special_tab_is_locked_and_each_tap_shows_one_toast) {
    BootReturning(3, 300, 0);
    ASSERT_TRUE(Lobby());
    EXPECT_TRUE(Shown(kLocked));
    // The player's level over the unlock level: 3 of 4. Level 3 is the last locked level, and the
    // next test takes 4, the first open one.
    EXPECT_EQ(TextOf(std::string(kLocked) + "/bg/Text"), "3/4");

    ToastWatch toasts;
    Tap("BottomArea/SpecialBtn");
    EXPECT_EQ(toasts.asked, 1);
    auto open = toasts.Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->content, "Reach level 4 to unlock");
    EXPECT_FALSE(Shown("SpecailArea")) << "the lock takes the tap";
    // Opening the tab records the guide's first step, so an empty list shows that the refused tap
    // never got as far as the tab.
    EXPECT_TRUE(SaveModel::GetPlayer().guideTypes.empty());

    Tap("BottomArea/SpecialBtn");
    EXPECT_EQ(toasts.asked, 2);
    EXPECT_EQ(toasts.Open().size(), 1u) << "the second toast replaces the first";
    // The 2 s of the second toast start at the second tap, so the wait is longer than one full
    // life of it.
    Run(2.5);
    EXPECT_TRUE(toasts.Open().empty()) << "a toast lasts 2 s";
}

TEST_F(LobbyTest, from_the_unlock_level_the_special_tab_opens_and_records_the_first_guide_step_once) {
    BootReturning(4, 300, 0);
    ASSERT_TRUE(Lobby());
    EXPECT_FALSE(Shown(kLocked));
    ToastWatch toasts;
    // The second tap falls on a tab that is already open. It must neither raise a toast nor record
    // the guide step again, which is why the step is counted below and not just looked for.
    for (int tap = 0; tap < 2; ++tap) Tap("BottomArea/SpecialBtn");
    EXPECT_EQ(toasts.asked, 0);
    EXPECT_TRUE(Shown("SpecailArea"));
    EXPECT_TRUE(Shown("BottomArea/SpecialBtn/TweenTarget/Selected"));
    EXPECT_FALSE(Shown("BottomArea/LobbyBtn/TweenTarget/Selected"));
    const auto& guides = SaveModel::GetPlayer().guideTypes;
    EXPECT_EQ(std::count(guides.begin(), guides.end(), GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM), 1);
}

TEST_F(LobbyTest, tabs_show_one_area_at_a_time) {
    BootReturning(5, 300, 0);
    ASSERT_TRUE(Lobby());
    struct Step {
        const char* tap;
        bool shop, special;
        int selected;  // index of the selected tab
    };
    // The rows run in order on one lobby, and each starts from the tab the row before left open.
    // The shop is tapped twice to show that an open tab stays open, and the gold plus comes right
    // after the special tab so that it has an area to close. Moving a row changes what its
    // neighbours prove.
    const Step steps[] = {
        {"BottomArea/ShopBtn", true, false, 0},  {"BottomArea/ShopBtn", true, false, 0},
        {"BottomArea/SpecialBtn", false, true, 2}, {"TopArea/Gold/Plus", true, false, 0},
        {"BottomArea/LobbyBtn", false, false, 1},  {"TopArea/Gem/Plus", true, false, 0},
        {"BottomArea/LobbyBtn", false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        Tap(s.tap);
        EXPECT_EQ(Shown("ShopArea"), s.shop);
        EXPECT_EQ(Shown("SpecailArea"), s.special);
        // This order gives the meaning of Step::selected: 0 is the shop, 1 the lobby, 2 the
        // special tab.
        const char* const tabs[] = {"ShopBtn", "LobbyBtn", "SpecialBtn"};
        for (int i = 0; i < 3; ++i) {
            const std::string tab = std::string("BottomArea/") + tabs[i] + "/TweenTarget/";
            // Both faces are checked on each tab, so a tab showing both of them, or neither, fails
            // as well.
            EXPECT_EQ(Shown(tab + "Selected"), i == s.selected) << tab;
            EXPECT_EQ(Shown(tab + "Normal"), i != s.selected) << tab;
        }
    }
}

TEST_F(LobbyTest, the_shop_message_opens_the_shop_tab_and_fills_the_store_once) {
    BootReturning(5, 300, 0);
    ASSERT_TRUE(Lobby());
    // No frame is run between the message and the checks, so the area has to be open and filled by
    // the time the send returns.
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::SHOW_SHOP);
    EXPECT_TRUE(Shown("ShopArea"));
    const std::string list = "ShopArea/StoreLayout/Scroll View/Viewport/Content";
    EXPECT_EQ(TextOf(list + "/CoinItem/biaoqian/Text"), "0/3");
    // The player scrolls and a video is counted elsewhere: a second message changes neither.
    Node(list)->Rect().anchoredPosition.y = 120;
    // Written behind the shop's back: the label still reading 0/3 below shows that the second
    // message did not write the rows again.
    Vorn3D::GameManager::Instance()->StoreFreeCoinUsed = 1;
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::SHOW_SHOP);
    EXPECT_TRUE(Shown("ShopArea"));
    EXPECT_EQ(Node(list)->Rect().anchoredPosition.y, 120) << "an open shop area is left as it is";
    EXPECT_EQ(TextOf(list + "/CoinItem/biaoqian/Text"), "0/3");
}

TEST_F(LobbyTest, refresh_message_rewrites_the_counters_and_other_keys_do_not) {
    BootReturning(3, 500, 7);
    ASSERT_TRUE(Lobby());
    // The fields are written straight into the record, so the labels keep the old 500 and 7 until
    // a message asks for new ones.
    Save& player = TestPlayer();
    player.gold = 1234;
    player.gem = 56;
    // The same channel with another key. The record already holds 1234, so a handler that
    // refreshed on whatever message came would show it here.
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::TIME_OUT);
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "500");
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::REFRESH_RES, std::string("ignored payload"));
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "1234");
    EXPECT_EQ(TextOf("TopArea/Gem/Text"), "56");
}

TEST_F(LobbyTest, shop_red_dot_shows_while_a_free_video_of_either_kind_is_left) {
    BootReturning(3, 300, 0);
    ASSERT_TRUE(Lobby());
    struct Case {
        int coinUsed, gemUsed;
        bool dot;
    };
    // Each kind has three free videos. With {2, 3} one gold video is left and with {3, 2} one
    // diamond video, and either is enough for the dot. {4, 5} is past both limits and must read as
    // none left, not as a difference that is merely not zero.
    const Case cases[] = {{0, 0, true}, {2, 3, true}, {3, 2, true}, {3, 3, false}, {4, 5, false}};
    auto* manager = Vorn3D::GameManager::Instance();
    for (const Case& c : cases) {
        manager->StoreFreeCoinUsed = c.coinUsed;
        manager->StoreFreeGemUsed = c.gemUsed;
        // The counters are plain fields, so the dot is brought up to date by an explicit refresh
        // after each change.
        Lobby()->Refresh();
        EXPECT_EQ(Shown(kRedDot), c.dot) << c.coinUsed << " gold and " << c.gemUsed << " diamond videos used";
    }
}

TEST_F(LobbyTest, a_language_change_rewrites_the_level_texts_at_once) {
    BootReturning(6, 300, 0);
    ASSERT_TRUE(Lobby());
    ASSERT_EQ(TextOf("PlayBtn/Text"), "Level 6");
    Localization::language("French");
    // The expected text comes from the localization itself, so the test holds no translation of
    // its own. The next check makes sure that the French text is not just the English one.
    EXPECT_EQ(TextOf("PlayBtn/Text"), Localization::Format("level", 6));
    EXPECT_NE(TextOf("PlayBtn/Text"), "Level 6");
    EXPECT_EQ(TextOf("CenterArea/PhotoItem/Text"), TextOf("PlayBtn/Text"));
    // The language outlives the test within this process. The checks since the switch are EXPECTs,
    // which carry on after a failure, so this line is reached; an ASSERT among them would return
    // early and leave French to later tests.
    Localization::language("English");
}

TEST_F(LobbyTest, play_opens_the_next_level_with_the_lobby_photo_and_the_lobby_goes) {
    BootReturning(3, 300, 0);
    ASSERT_TRUE(Lobby());
    // Taken before the tap, so that the level is compared with the photo the lobby showed and not
    // with whatever is current afterwards.
    const PhotoPtr photo = SaveModel::GetPlayer().curPhoto;
    ASSERT_TRUE(photo);
    Tap("PlayBtn");
    auto game = play::GameUI::Current();
    ASSERT_TRUE(game) << "the game screen opened";
    EXPECT_FALSE(Lobby()) << "the lobby closed";
    EXPECT_FALSE(UIManager::LoadUIFormsToAllUIFormsCatch("MainUI")) << "and left the registry";
    EXPECT_FALSE(Vorn3D::GameManager::Instance()->showInterstitial)
        << "Play marks the flow and the game screen clears the mark as it opens";
    const Save& player = SaveModel::GetPlayer();
    ASSERT_TRUE(player.currentLevel->curPhoto);
    EXPECT_EQ(player.currentLevel->curPhoto->ID, photo->ID);
    EXPECT_EQ(player.currentLevel->CurGameLevelType, player.CurGameLevelType);
    // The screen opens at once, but the board gets frames to be built before its rows are read.
    Run(2.0);
    EXPECT_GT(game->BoardModel().Rows(), 0) << "the level was built";
}

TEST_F(LobbyTest, coming_back_from_a_game_asks_the_rating_check_and_a_fresh_start_does_not) {
    // Level 5 with no answer stored: the record says it is due.
    BootReturning(5, 300, 0);
    ASSERT_TRUE(Lobby());
    EXPECT_FALSE(UIManager::LoadUIFormsToAllUIFormsCatch("RateUI")) << "right after start-up the flag is off";

    // Stands in for a played level by setting the mark that Play sets. The record is the same as
    // for the check above, so the mark alone makes the difference.
    Vorn3D::GameManager::Instance()->showInterstitial = true;
    MainUI::Create();
    Run(2.0);
    EXPECT_TRUE(UIManager::LoadUIFormsToAllUIFormsCatch("RateUI")) << "back from a game, once the loading panel closed";
}

TEST_F(LobbyTest, after_a_restart_the_lobby_shows_what_was_saved) {
    BootReturning(3, 300, 0);
    ASSERT_TRUE(Lobby());
    // 300 + 150 gives the 450 and 0 + 9 the 9 expected after the restart.
    SaveModel::AddGold(150);
    SaveModel::AddGem(9);
    Save& player = TestPlayer();
    player.level = 8;
    // The level was written straight into the record, so it has to be stored before the restart
    // reads it back. The reference to the old record is not used after the second boot.
    SaveModel::ForceStorageSave();
    const PhotoPtr photo = player.curPhoto;
    ASSERT_TRUE(photo);

    Boot();
    ASSERT_TRUE(Lobby());
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "450");
    EXPECT_EQ(TextOf("TopArea/Gem/Text"), "9");
    EXPECT_EQ(TextOf("PlayBtn/Text"), "Level 8");
    EXPECT_FALSE(Shown(kLocked));
    ASSERT_TRUE(SaveModel::GetPlayer().curPhoto);
    // The restarted game makes its photo from the stored record, so the two are compared by ID and
    // not by pointer.
    EXPECT_EQ(SaveModel::GetPlayer().curPhoto->ID, photo->ID);
    EXPECT_EQ(SpriteOf("CenterArea/PhotoItem/OutlineMask/photo"), photo->PreviewAssetName);
}

TEST_F(LobbyTest, a_photo_that_cannot_be_loaded_falls_back_to_the_packed_pictures) {
    BootReturning(3, 300, 0);
    ASSERT_TRUE(Lobby());
    // A copy, because the current photo is shared: changing its names in place would change them
    // for all who hold it.
    auto missing = std::make_shared<Photo>(*SaveModel::GetPlayer().curPhoto);
    missing->AssetName = "no_such_photo";
    // The two names fail in different ways: the full photo is a plain name with no picture behind
    // it, the preview a path that climbs out of its folder. Both have to end at a packed picture.
    missing->PreviewAssetName = "../../outside";
    TestPlayer().curPhoto = missing;
    MainUI::Create();
    Run(2.0);
    ASSERT_TRUE(Lobby());
    EXPECT_EQ(SpriteOf("Bg"), "photo_bg_0");
    EXPECT_EQ(SpriteOf("CenterArea/PhotoItem/OutlineMask/photo"), "photo_bg_preview_0");
    EXPECT_FALSE(Shown("GameLoadingUI")) << "the loading panel still closes";
}

TEST_F(LobbyTest, the_drawn_lobby_shows_its_bars_photo_play_button_red_dot_and_lock) {
    // The first boot makes a record to edit and the second opens the lobby from it. Level 3 is
    // above 1, so the lobby opens, and below 4, so the lock probed further down is drawn.
    Boot();
    Save& player = TestPlayer();
    player.level = 3;
    SaveModel::ForceStorageSave();
    auto options = Options();
    Boot(&options);
    ASSERT_TRUE(Lobby());
    Run(1.0);
    ASSERT_TRUE(app->Target()->SavePng(dir / "lobby.png"));
    auto texture = engine::Texture::FromFile(dir / "lobby.png");
    ASSERT_TRUE(texture);
    SDL_Surface* s = texture->Surface();
    // The probes below are fixed pixel positions and mean something only at this size.
    ASSERT_EQ(s->w, 1080);
    ASSERT_EQ(s->h, 1920);
    struct Rgb {
        int r, g, b;
    };
    auto at = [&](int x, int y) {
        // Rows are stepped by the pitch, which is in bytes and may include padding, and a pixel
        // takes 4 bytes. With an unpadded pitch of 4320, (540, 30) is at byte 30 * 4320 + 540 * 4
        // = 131760.
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    const Rgb top = at(540, 30), bottom = at(1066, 1800), play = at(760, 1500), dot = at(318, 1749),
              locked = at(880, 1820), open = at(200, 1820);
    // The probes compare channels with each other, or with a wide bound, so a slight change of
    // shade does not fail them.
    EXPECT_GT(top.b, top.r + 60) << "the blue top bar";
    EXPECT_GT(std::min({bottom.r, bottom.g, bottom.b}), 200) << "the light bottom bar";
    EXPECT_GT(play.g, play.r + 40) << "the green play button";
    EXPECT_GT(play.g, play.b + 40) << "the green play button";
    EXPECT_GT(dot.r, dot.g + 80) << "the red dot on the shop tab";
    // Both points lie at the same height on the bar, one on each tab, so the overlay is measured
    // against an undarkened tab.
    EXPECT_LT(locked.r + locked.g + locked.b, open.r + open.g + open.b - 60) << "the lock darkens the special tab";
    // The framed preview shows the photo: varied pixels, not the dark backdrop.
    int minSum = 255 * 3, maxSum = 0;
    // Twenty samples down the middle column, from y 500 to 1260. A flat area would give a spread
    // of 0.
    for (int y = 500; y < 1300; y += 40) {
        const Rgb c = at(540, y);
        minSum = std::min(minSum, c.r + c.g + c.b);
        maxSum = std::max(maxSum, c.r + c.g + c.b);
    }
    EXPECT_GT(maxSum - minSum, 60) << "the preview photo is drawn";
}

}  // namespace
}  // namespace lobby::test
