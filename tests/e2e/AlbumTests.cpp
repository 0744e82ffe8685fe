// The album through the real game: it lists exactly the won photos, likes
// toggle and survive a restart, a download writes the photo's PNG into a
// temporary pictures folder, the strip scrolls to the photo opened, and a
// late picture of a photo no longer shown never takes the download over.
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "core/patch/PatchSystem.h"
#include "engine/net/HttpClient.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/gallery/OnScreenItems.h"
#include "support/PackageHost.h"
#include "support/PicturesFolder.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

using Paths = GalleryUI::Paths;

class AlbumTest : public LobbyPopUpTest {
protected:
    void TearDown() override {
        // The base class takes the game down first; the patch system is a singleton outside it and
        // would otherwise carry over into the next test.
        LobbyPopUpTest::TearDown();
        PavaneGameV2::PatchSystem::Destory();
    }
    std::shared_ptr<GalleryUI> OpenAlbum() {
        Tap("GalleryBtn");
        // The result may be null, as the EXPECT does not stop the test. Each caller therefore
        // asserts the album before using it.
        auto album = Open<GalleryUI>();
        EXPECT_TRUE(album) << "the album button opens the album";
        return album;
    }
    // The names of the items a list has nodes for, in the content's order (the pool's hidden nodes left out).
    static std::vector<std::string> ItemNames(const GalleryUI& album, const char* list) {
        std::vector<std::string> names;
        if (engine::Node* content = NodeIn(album, list)) {
            for (std::size_t i = 0; i < content->ChildCount(); ++i) {
                if (content->Child(i)->ActiveSelf()) names.push_back(content->Child(i)->Name());
            }
        }
        return names;
    }
    // The upper end is excluded: Names(0, 3) gives "0", "1" and "2".
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int id = from; id < to; ++id) names.push_back(std::to_string(id));
        return names;
    }
    static engine::ScrollRect* GridScroll(const GalleryUI& album) {
        return NodeIn(album, "PhotoAlbum/Content/Scroll View")->GetComponent<engine::ScrollRect>();
    }
    // An item's node is named after its photo's ID, so the path of an item is the list's path with
    // the ID added.
    static std::string GridItem(const std::string& id) { return std::string(Paths::Grid) + "/" + id; }
    static std::string StripItem(const std::string& id) { return std::string(Paths::Strip) + "/" + id; }
    static std::string Preview(const std::string& path) { return std::string(Paths::Preview) + "/" + path; }
    static std::string SpriteIn(const GalleryUI& album, const std::string& path) {
        engine::Node* node = NodeIn(album, path);
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        // A missing node, image or sprite gives a text instead of a crash, so a failed comparison
        // shows which picture was found. It also lets a test ask about items that have no node at
        // the moment.
        return image && image->GetSprite() ? image->GetSprite()->name : "<none>";
    }
    static float StripPosition(const GalleryUI& album) {
        // 0 is the left end of the strip and 1 the right end.
        return NodeIn(album, Paths::StripView)->GetComponent<engine::ScrollRect>()->HorizontalNormalizedPosition();
    }
};

TEST_F(AlbumTest, lists_exactly_the_owned_photos_that_were_won_in_record_order) {
    // This photo is owned but its preview cannot be loaded. It must still be listed, with the
    // default picture and the loading mark left on.
    auto unloadable = LevelPhoto(11, PhotoStatus::Own);
    unloadable->PreviewAssetName = "no_such_preview";
    BootOwning({LevelPhoto(7, PhotoStatus::Down), LevelPhoto(3, PhotoStatus::Unknown), LevelPhoto(0, PhotoStatus::Own),
                LevelPhoto(5, PhotoStatus::Heart), LevelPhoto(20, PhotoStatus::Unknown), unloadable});
    // The watch has to exist before the album button is tapped, or the event of that tap would be
    // missed.
    EventWatch events;
    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    EXPECT_TRUE(events.Has("LogEvent(hm_icon_album)"));
    // The order is that of the record, not of the IDs. Own, Down and Heart all count as won; only
    // the two Unknown photos, 3 and 20, are left out.
    const std::vector<std::string> won{"7", "0", "5", "11"};
    EXPECT_EQ(ItemNames(*album, Paths::Grid), won) << "a drawn photo that was never won is not listed";
    EXPECT_EQ(ItemNames(*album, Paths::Strip), won);
    struct Row {
        const char* id;
        bool heart;
        const char* sprite;
        bool loading;
    } rows[] = {{"7", false, "photo_7_preview", false},
                {"0", false, "photo_0_preview", false},
                {"5", true, "photo_5_preview", false},
                {"11", false, "photo_default", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(ShownIn(*album, GridItem(row.id) + "/Shoucang"), row.heart) << "a heart on the liked one only";
        EXPECT_EQ(SpriteIn(*album, GridItem(row.id) + "/photo"), row.sprite);
        EXPECT_EQ(ShownIn(*album, GridItem(row.id) + "/Loading"), row.loading);
        // The strip's nodes exist already, but their pictures wait until the strip can be seen, so
        // no memory goes into previews that nobody looks at.
        EXPECT_EQ(SpriteIn(*album, StripItem(row.id) + "/photo"), "photo_default") << "the strip is hidden";
    }
    EXPECT_FALSE(ShownIn(*album, Paths::GridTemplate)) << "the templates stay hidden";
    EXPECT_EQ(TextIn(*album, Paths::Title), "Album");
    EXPECT_EQ(TextIn(*album, Paths::HintText), "Unlock more pictures");
    EXPECT_EQ(TextIn(*album, Paths::GoldText), "1250");
    EXPECT_FALSE(ShownIn(*album, Paths::Preview));

    // The strip's pictures arrive with the preview that shows it, and go with it.
    TapIn(*album, GridItem("7") + "/photo");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(SpriteIn(*album, StripItem(row.id) + "/photo"), row.sprite);
        EXPECT_EQ(ShownIn(*album, StripItem(row.id) + "/Loading"), row.loading);
    }
    TapIn(*album, Preview(Paths::PreviewBackBtn));
    // The strip gives its pictures back when the preview closes, while the grid behind it keeps
    // its own.
    EXPECT_EQ(SpriteIn(*album, StripItem("7") + "/photo"), "photo_default");
    EXPECT_EQ(SpriteIn(*album, GridItem("7") + "/photo"), "photo_7_preview") << "the grid stays on screen";

    TapIn(*album, Paths::BackBtn, 0.5);
    EXPECT_FALSE(Open<GalleryUI>()) << "back closes the album";
    EXPECT_TRUE(Lobby());
}

TEST_F(AlbumTest, like_toggles_the_marks_and_stays_across_a_restart_and_an_unliked_photo_stays_listed) {
    // Photo 6 is the second entry, which is why the record is read at index 1 below. It starts as
    // Down, so the first tap has to turn a dislike into a like.
    BootOwning({LevelPhoto(4, PhotoStatus::Own), LevelPhoto(6, PhotoStatus::Down)});
    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    TapIn(*album, GridItem("6") + "/photo");
    EXPECT_TRUE(ShownIn(*album, Paths::Preview));
    EXPECT_EQ(TextIn(*album, Preview(Paths::PreviewTitle)), "Level 7") << "the photo's ID plus one";
    EXPECT_TRUE(ShownIn(*album, Preview(Paths::HeartIcon)));
    EXPECT_FALSE(ShownIn(*album, Preview(Paths::HeartIconLiked)));
    TapIn(*album, Preview(Paths::HeartBtn));
    EXPECT_EQ(album->PreviewPhoto()->Status, PhotoStatus::Heart) << "a disliked photo is liked by one tap";
    // The stored text is read here and not the record in memory, because a like must not wait for
    // a later save.
    EXPECT_EQ(StoredRecord()["ownPhotoIds"][1]["Status"], static_cast<int>(PhotoStatus::Heart)) << "stored at once";
    EXPECT_FALSE(ShownIn(*album, Preview(Paths::HeartIcon)));
    EXPECT_TRUE(ShownIn(*album, Preview(Paths::HeartIconLiked)));
    EXPECT_TRUE(ShownIn(*album, GridItem("6") + "/Shoucang")) << "the grid follows";

    // Boot starts the game again from what is stored. The album has to be opened anew after it, as
    // the one held before belongs to the game that ended.
    Boot();
    album = OpenAlbum();
    ASSERT_TRUE(album);
    EXPECT_TRUE(ShownIn(*album, GridItem("6") + "/Shoucang")) << "the like survives a restart";
    EXPECT_FALSE(ShownIn(*album, GridItem("4") + "/Shoucang"));
    TapIn(*album, GridItem("6") + "/photo");
    TapIn(*album, Preview(Paths::HeartBtn));
    // Taking the like back leads to Own and not to the earlier Down: the status before the like is
    // not remembered.
    EXPECT_EQ(SaveModel::GetPlayer().ownPhotoIds[1]->Status, PhotoStatus::Own) << "un-liked, still owned";
    EXPECT_FALSE(ShownIn(*album, GridItem("6") + "/Shoucang"));
    TapIn(*album, Preview(Paths::PreviewBackBtn));
    EXPECT_FALSE(ShownIn(*album, Paths::Preview)) << "back hides the preview, the album stays";
    EXPECT_TRUE(Open<GalleryUI>());

    Boot();
    album = OpenAlbum();
    ASSERT_TRUE(album);
    // The photo stays in the list because an un-liked one counts as won just like a liked one. Its
    // place in the order does not change either.
    EXPECT_EQ(ItemNames(*album, Paths::Grid), (std::vector<std::string>{"4", "6"})) << "the next opening still lists it";
    EXPECT_FALSE(ShownIn(*album, GridItem("6") + "/Shoucang"));
}

TEST_F(AlbumTest, download_writes_the_full_photo_as_a_png_into_the_pictures_folder) {
    ::test::PicturesFolder pictures;
    auto missing = LevelPhoto(9, PhotoStatus::Own);
    // Only the full picture is missing; the preview still loads, so the photo can be opened like
    // any other and just the download button is hidden.
    missing->AssetName = "no_such_photo";
    BootOwning({LevelPhoto(5, PhotoStatus::Own), missing});
    EventWatch events;
    auto album = OpenAlbum();
    ASSERT_TRUE(album);

    TapIn(*album, GridItem("9") + "/photo");
    EXPECT_FALSE(ShownIn(*album, Preview(Paths::DownloadBtn))) << "no full image, no download";
    TapIn(*album, Preview(Paths::PreviewBackBtn));

    TapIn(*album, GridItem("5") + "/photo");
    ASSERT_TRUE(ShownIn(*album, Preview(Paths::DownloadBtn)));
    ASSERT_TRUE(album->PreviewImage());
    // The name shows that the full picture was loaded and not "photo_5_preview". The file written
    // below is named after it as well.
    EXPECT_EQ(album->PreviewImage()->name, "photo_5");
    TapIn(*album, Preview(Paths::DownloadBtn));
    EXPECT_EQ(Toast(), "Success");
    EXPECT_TRUE(events.Has("LogEvent(DL_photo, pos, \"photo_5\")"));
    ASSERT_EQ(pictures.Files(), std::vector<std::string>{"photo_5.png"});
    SDL_Surface* png = IMG_Load((pictures.Album() / "photo_5.png").c_str());
    // The surface is read on the next lines, so the test has to stop here if the file could not be
    // decoded.
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, album->PreviewImage()->texture->Width()) << "the full picture, not its preview";
    EXPECT_EQ(png->h, album->PreviewImage()->texture->Height());
    // A size above 1000 rules out a small picture on both sides, which the comparison of the two
    // sizes alone would let pass.
    EXPECT_GT(png->h, 1000);
    SDL_FreeSurface(png);

    // The first toast needs time to go away, so that the text read next belongs to the second
    // download.
    Run(2.5);
    // From here on the folder refuses writing, and the player is told about the permission instead
    // of seeing "Success".
    pictures.Block();
    TapIn(*album, Preview(Paths::DownloadBtn));
    EXPECT_EQ(Toast(), "We need your permission to save the photo to the album.");

    // Closing the preview lets go of the full photo and the large preview; opening it again brings them back.
    TapIn(*album, Preview(Paths::PreviewBackBtn));
    EXPECT_FALSE(album->PreviewImage());
    EXPECT_EQ(SpriteIn(*album, Preview(Paths::BigItem) + "/photo"), "photo_default");
    TapIn(*album, GridItem("5") + "/photo");
    ASSERT_TRUE(album->PreviewImage());
    EXPECT_EQ(album->PreviewImage()->name, "photo_5");
    EXPECT_EQ(SpriteIn(*album, Preview(Paths::BigItem) + "/photo"), "photo_5_preview");
}

TEST_F(AlbumTest, opening_a_photo_scrolls_the_strip_to_it_and_a_strip_tap_does_not) {
    std::vector<PhotoPtr> photos;
    for (int id = 0; id < 12; ++id) photos.push_back(LevelPhoto(id, PhotoStatus::Own));
    BootOwning(photos);
    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    // The last photo is below the grid's view: the player scrolls down to it.
    NodeIn(*album, "PhotoAlbum/Content/Scroll View")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    Run(0.2);
    // The wait is kept short so that the position can be read before the delayed scroll takes
    // place.
    TapIn(*album, GridItem("11") + "/photo", 0.1);
    EXPECT_FLOAT_EQ(StripPosition(*album), 0) << "the strip moves after a moment";
    Run(0.2);
    EXPECT_FLOAT_EQ(StripPosition(*album), 1) << "the last photo scrolls the strip fully right";
    // The mask darkens the strip items that are not chosen, so it is missing on exactly the photo
    // shown and moves when another is tapped.
    EXPECT_FALSE(ShownIn(*album, StripItem("11") + "/mask"));
    EXPECT_TRUE(ShownIn(*album, StripItem("10") + "/mask"));

    TapIn(*album, StripItem("9") + "/photo", 0.5);
    // The tapped item was already in view, so the strip keeps its place under the player's finger;
    // only the photo, the title and the masks change.
    EXPECT_FLOAT_EQ(StripPosition(*album), 1) << "a strip tap does not scroll";
    EXPECT_EQ(album->PreviewPhoto()->ID, 9);
    EXPECT_EQ(TextIn(*album, Preview(Paths::PreviewTitle)), "Level 10");
    EXPECT_FALSE(ShownIn(*album, StripItem("9") + "/mask"));
    EXPECT_TRUE(ShownIn(*album, StripItem("11") + "/mask"));

    TapIn(*album, Preview(Paths::PreviewBackBtn));
    // The grid was left at its end, and photo 0 can be tapped only after scrolling back up.
    NodeIn(*album, "PhotoAlbum/Content/Scroll View")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1);
    Run(0.2);
    TapIn(*album, GridItem("0") + "/photo", 0.5);
    EXPECT_FLOAT_EQ(StripPosition(*album), 0) << "the first photo gives 0";
    TapIn(*album, Preview(Paths::PreviewBackBtn));
    TapIn(*album, GridItem("6") + "/photo", 0.5);
    // Photo 6 is about in the middle of the twelve. The bounds are wide because the exact position
    // depends on the sizes of the items and of the view.
    EXPECT_GT(StripPosition(*album), 0.3f);
    EXPECT_LT(StripPosition(*album), 0.7f);
}

TEST_F(AlbumTest, a_long_album_decodes_only_the_previews_near_the_screen_and_lets_go_of_those_scrolled_away) {
    std::vector<PhotoPtr> photos;
    for (int id = 0; id < 48; ++id) photos.push_back(LevelPhoto(id, PhotoStatus::Own));
    BootOwning(photos);
    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    Run(0.5);
    // An item counts as decoded when it shows its own preview by name. The default picture does
    // not count, and neither does an item whose node is gone.
    const auto decoded = [&](const char* list) {
        std::vector<int> ids;
        for (int id = 0; id < 48; ++id) {
            const std::string item = std::string(list) + "/" + std::to_string(id) + "/photo";
            if (SpriteIn(*album, item) == "photo_" + std::to_string(id) + "_preview") ids.push_back(id);
        }
        return ids;
    };
    auto* grid = NodeIn(*album, "PhotoAlbum/Content/Scroll View")->GetComponent<engine::ScrollRect>();
    const std::vector<int> top = decoded(Paths::Grid);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0) << "the first rows are on screen";
    EXPECT_LT(top.back(), 47) << "the last rows are far below";
    EXPECT_TRUE(decoded(Paths::Strip).empty()) << "the strip is hidden";

    // The jump to the end: a few pictures at once, of the items on screen, the rest in the frames after.
    grid->SetVerticalNormalizedPosition(0);
    // No frame is run between the scroll and this reading, so it sees only the first batch of
    // pictures that the scroll itself started.
    const std::vector<int> first = decoded(Paths::Grid);
    EXPECT_EQ(first.size(), std::size_t(OnScreenItems::kLoadsPerFrame));
    // Three photos make a row, so the last four rows are the IDs 36 to 47. The first batch must go
    // to these, not to rows that the jump passed over.
    for (int id : first) EXPECT_GE(id, 36) << "the last four rows show";
    Run(0.5);
    const std::vector<int> bottom = decoded(Paths::Grid);
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom.back(), 47) << "scrolled to the end";
    EXPECT_GT(bottom.front(), 0) << "the first rows went with the scroll";
    EXPECT_EQ(NodeIn(*album, GridItem("0")), nullptr) << "their nodes went back to the pool";
    // By now the remaining batches have come in, so no item on screen may still show the loading
    // mark.
    for (int id : bottom) EXPECT_FALSE(ShownIn(*album, GridItem(std::to_string(id)) + "/Loading")) << id;

    grid->SetVerticalNormalizedPosition(1);
    Run(0.5);
    // The previews that were let go on the way down are loaded again, and the set depends only on
    // the position and not on how the view got there.
    EXPECT_EQ(decoded(Paths::Grid), top) << "back at the top, the same previews again";
    TapIn(*album, GridItem("0") + "/photo", 0.5);
    const std::vector<int> strip = decoded(Paths::Strip);
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip.front(), 0);
    EXPECT_LT(strip.back(), 47) << "the strip too decodes only what is near its view";
}

TEST_F(AlbumTest, a_long_album_has_nodes_only_near_its_views_and_each_reused_node_shows_its_new_photo) {
    std::vector<PhotoPtr> photos;
    // The 48 packed photos over and over, each under an ID of its own.
    for (int id = 0; id < 130; ++id) {
        // The picture repeats after 48 photos, but each photo then gets its own ID, since the
        // nodes are named and found by it. Only photo 1 is liked, so a heart on another item must
        // come from a reused node.
        photos.push_back(LevelPhoto(id % 48, id == 1 ? PhotoStatus::Heart : PhotoStatus::Own));
        photos.back()->ID = id;
    }
    BootOwning(photos);
    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    const std::vector<std::string> top = ItemNames(*album, Paths::Grid);
    ASSERT_GE(top.size(), 9u) << "the rows on screen";
    EXPECT_LT(top.size(), 40u) << "not a node per photo";
    // The items must be an unbroken run from 0. This fails on a gap, a doubled item or a wrong
    // order, without fixing how many rows fit on the screen.
    EXPECT_EQ(top, Names(0, int(top.size()))) << "in record order from the first photo";
    EXPECT_TRUE(ShownIn(*album, GridItem("1") + "/Shoucang"));
    const std::vector<std::string> strip = ItemNames(*album, Paths::Strip);
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip, Names(0, int(strip.size())));
    EXPECT_LT(strip.size(), 30u);

    // Scrolled to the end: the last photos, on nodes the first ones had.
    GridScroll(*album)->SetVerticalNormalizedPosition(0);
    Run(0.5);
    const std::vector<std::string> bottom = ItemNames(*album, Paths::Grid);
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom, Names(130 - int(bottom.size()), 130));
    // Every child counts here, the hidden ones of the pool included. Scrolling may therefore not
    // create more nodes than the fuller of the two views needed.
    EXPECT_LE(NodeIn(*album, Paths::Grid)->ChildCount(), std::max(top.size(), bottom.size())) << "the nodes are reused";
    for (const std::string& id : bottom) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ShownIn(*album, GridItem(id) + "/Shoucang")) << "no heart left over from the liked photo";
        // The picture is the ID modulo 48: item 129 shows photo_33_preview. A reused node that
        // kept its former picture would fail here.
        EXPECT_EQ(SpriteIn(*album, GridItem(id) + "/photo"), "photo_" + std::to_string(std::stoi(id) % 48) + "_preview");
        EXPECT_FALSE(ShownIn(*album, GridItem(id) + "/Loading"));
    }

    // The last photo scrolls the strip to its end, where its items come to be.
    TapIn(*album, GridItem("129") + "/photo", 0.5);
    EXPECT_FLOAT_EQ(StripPosition(*album), 1) << "the last photo scrolls the strip fully right";
    EXPECT_EQ(ItemNames(*album, Paths::Strip).back(), "129");
    EXPECT_FALSE(ShownIn(*album, StripItem("129") + "/mask"));
    EXPECT_TRUE(ShownIn(*album, StripItem("128") + "/mask"));
    // The first items have given up their nodes, because only the part of the strip near its view
    // has any.
    EXPECT_EQ(NodeIn(*album, StripItem("0")), nullptr);

    // Back at the start, the first photo: its reused strip node drops the mark it had.
    TapIn(*album, Preview(Paths::PreviewBackBtn));
    GridScroll(*album)->SetVerticalNormalizedPosition(1);
    Run(0.5);
    EXPECT_EQ(ItemNames(*album, Paths::Grid), top);
    // The heart was taken off when the node was reused, so it has to be set again from the photo
    // and not be remembered by the node.
    EXPECT_TRUE(ShownIn(*album, GridItem("1") + "/Shoucang")) << "the liked photo's heart again";
    TapIn(*album, GridItem("0") + "/photo", 0.5);
    EXPECT_FLOAT_EQ(StripPosition(*album), 0);
    EXPECT_FALSE(ShownIn(*album, StripItem("0") + "/mask"));
    EXPECT_TRUE(ShownIn(*album, StripItem("1") + "/mask"));
    EXPECT_EQ(SpriteIn(*album, StripItem("1") + "/photo"), "photo_1_preview");
}

TEST_F(AlbumTest, a_late_picture_of_a_photo_no_longer_shown_does_not_take_the_download_over) {
    constexpr const char* kKey = "album late picture";
    ::test::PackageHost host(kKey);
    // The first photo's picture comes slowly; the second one's at once.
    host.SetFault([](const std::string& file, int, httplib::Response&) {
        // Only the first photo's file is held back, long enough for the second photo to be tapped
        // and shown in between.
        if (file == "photo_1.bundle") std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return false;
    });
    auto remote = [](int id) {
        auto photo = LevelPhoto(id, PhotoStatus::Own);
        // The path leads to pictures that are not packed with the game and have to come from the
        // local host.
        photo->AssetPath = "Images/Photos/Remote";
        return photo;
    };
    ::test::PicturesFolder pictures;
    game::GameOptions options = Options();
    options.settings.push_back({"patch.host_url", host.BaseUrl()});
    options.settings.push_back({"patch.scramble_key_secret", kKey});
    // Two starts are needed: the first brings up a record that can be filled and stored, the
    // second runs the game on it.
    Boot(&options);
    Save& player = TestPlayer();
    player.level = 9;
    player.ownPhotoIds = {remote(1), remote(2)};
    SaveModel::ForceStorageSave();
    Boot(&options);
    auto& patches = PavaneGameV2::PatchSystem::Instance();
    patches.SetVersionName("V110");
    auto init = patches.OnInitAsync();
    // Waiting has to go on drawing frames, since loads finish inside the game's own loop and a
    // plain sleep would hold them up. The condition is asked once more at the end, so a success in
    // the last frame still counts.
    const auto until = [this](const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            app->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(until([&] { return init.IsDone(); }, 10));
    ASSERT_TRUE(init.Result());

    auto album = OpenAlbum();
    ASSERT_TRUE(album);
    // Both taps run for far less than the delay of the first picture, so its load is still under
    // way when the second photo is chosen.
    TapIn(*album, GridItem("1") + "/photo", 0.05);
    // The next photo from the strip, before the first one's picture has come.
    TapIn(*album, StripItem("2") + "/photo", 0.05);
    ASSERT_TRUE(until([&] { return album->PreviewImage() != nullptr; }, 10));
    EXPECT_EQ(album->PreviewImage()->name, "photo_2");
    // The first photo's picture arrives now, for a photo no longer shown.
    ASSERT_TRUE(until([&] { return host.Requests("photo_1.bundle") > 0; }, 10));
    // The condition is never true, so this simply runs the game for 1.5 seconds, well beyond the
    // delay of 600 ms. The late picture has then had its chance to do harm.
    until([] { return false; }, 1.5);
    EXPECT_EQ(album->PreviewPhoto()->ID, 2);
    ASSERT_TRUE(album->PreviewImage());
    EXPECT_EQ(album->PreviewImage()->name, "photo_2") << "the late picture is dropped";
    TapIn(*album, Preview(Paths::DownloadBtn));
    until([&] { return !pictures.Files().empty(); }, 5);
    // The list is compared as a whole: the download must write the photo on screen, and no file of
    // the first one may appear next to it.
    EXPECT_EQ(pictures.Files(), std::vector<std::string>{"photo_2.png"});
    // The client is shared by the whole process, so requests still open are ended before the local
    // host goes out of scope.
    engine::HttpClient::Shared().AbortAll();
}

}  // namespace
}  // namespace lobby::test
