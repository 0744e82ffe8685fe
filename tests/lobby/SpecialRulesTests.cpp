// The special area's rules without screens: the draw (random keys, a stable
// sort, the first n), the my-topics filter and how a tapped row changes the
// selection, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/data/Config.h"
#include "core/data/Save.h"
#include "engine/base/Random.h"
#include "lobby/special/SpecialFilter.h"
#include "lobby/special/SpecialTopics.h"

namespace {

// Tests the special area's draw, filter and row selection on photos made in memory. MakePhoto
// builds the input and Ids reduces a result to its ids, so that whole lists, order included, can
// be compared with a table. Draws get either scripted keys, for exact results, or the seeded
// random stream, for fairness and replay. The row tests work on the real topic table and therefore
// load the config first.
PhotoPtr MakePhoto(int id, int sub, PhotoStatus status = PhotoStatus::Own,
                   PhotoCategory category = PhotoCategory::SPECIAL) {
    auto p = std::make_shared<Photo>();
    p->ID = id;
    p->Category = category;
    // The tens digit of a sub-topic is its topic: 12 belongs to topic 1 and 21 to topic 2.
    p->OneLevelCategory = sub / 10;
    p->TwoLevelCategory = sub;
    p->Status = status;
    return p;
}

std::vector<int> Ids(const std::vector<PhotoPtr>& photos) {
    std::vector<int> ids;
    for (const auto& p : photos) ids.push_back(p->ID);
    return ids;
}

// ---- the draw ----

TEST(SpecialDraw, takes_the_photos_with_the_lowest_keys_and_ties_keep_table_order) {
    const std::vector<PhotoPtr> remaining{MakePhoto(10, 11), MakePhoto(11, 11), MakePhoto(12, 12), MakePhoto(13, 12)};
    struct Case {
        std::vector<float> keys;
        int count;
        std::vector<int> drawn;
    };
    // Keys go to the photos in table order. In the first case 10, 11, 12 and 13 get 0.5, 0.1, 0.9
    // and 0.3, so the two lowest are 11 and 13. The result is in key order, which is why 10 comes
    // last in the second case.
    const Case cases[] = {
        {{0.5f, 0.1f, 0.9f, 0.3f}, 2, {11, 13}},
        {{0.5f, 0.1f, 0.9f, 0.1f}, 3, {11, 13, 10}},  // a tie: table order
        {{0.2f, 0.2f, 0.2f, 0.2f}, 4, {10, 11, 12, 13}},
        {{1.0f, 0.0f, 0.5f, 0.7f}, 9, {11, 12, 13, 10}},  // more than there are: all of them
        {{0.3f, 0.2f, 0.1f, 0.0f}, 0, {}},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // Counts the calls while serving the keys, so each case must supply one key per photo.
        // Even a draw of none uses up all four.
        const auto drawn = special::Draw(remaining, c.count, [&] { return c.keys[next++]; });
        EXPECT_EQ(Ids(drawn), c.drawn);
        EXPECT_EQ(next, remaining.size()) << "every photo gets a key";
    }
}

TEST(SpecialDraw, the_seeded_stream_draws_every_photo_first_about_equally_often_and_never_twice) {
    std::vector<PhotoPtr> remaining;
    for (int i = 0; i < 5; ++i) remaining.push_back(MakePhoto(100 + i, 11));
    // A fixed seed makes the frequency check below give the same counts on each run instead of
    // failing now and then.
    engine::Random::Seed(77);
    std::map<int, int> first;
    constexpr int kDraws = 5000;
    for (int k = 0; k < kDraws; ++k) {
        const auto drawn = special::Draw(remaining, 3);
        // An assert, because ids.front() needs a list that is not empty.
        ASSERT_EQ(drawn.size(), 3u);
        const auto ids = Ids(drawn);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
        ++first[ids.front()];
    }
    // Each id should lead about 5000 / 5 = 1000 times, give or take 120. An id that never led has
    // no entry here, but the other four would then average 1250 and fail.
    for (const auto& [id, n] : first) EXPECT_NEAR(n, kDraws / 5, kDraws / 5 * 0.12) << id;

    engine::Random::Seed(77);
    const auto a = Ids(special::Draw(remaining, 3));
    // The draw above moved the stream on, so the seed has to be set again to replay it.
    engine::Random::Seed(77);
    EXPECT_EQ(Ids(special::Draw(remaining, 3)), a) << "a seed replays its draws";
}

TEST(SpecialDraw, not_owned_is_by_photo_id) {
    Save save;
    // These are separate objects with the same ids as the photos below, so comparing pointers
    // would find no match. Photo 13 is Unknown and still counts as owned here, because being in
    // the save is enough.
    save.ownPhotoIds = {MakePhoto(11, 11), MakePhoto(13, 12, PhotoStatus::Unknown)};
    const std::vector<PhotoPtr> photos{MakePhoto(10, 11), MakePhoto(11, 11), MakePhoto(12, 12), MakePhoto(13, 12)};
    EXPECT_EQ(Ids(special::NotOwned(photos, save)), (std::vector<int>{10, 12}));
}

// ---- the filter ----

TEST(SpecialFilter, lists_a_photo_by_its_sub_topic_or_its_mark) {
    const auto liked = MakePhoto(1, 11, PhotoStatus::Heart);
    const auto disliked = MakePhoto(2, 12, PhotoStatus::Down);
    const auto won = MakePhoto(3, 11, PhotoStatus::Own);
    const auto drawn = MakePhoto(4, 21, PhotoStatus::Unknown);
    // Shares sub-topic 11 with listed photos but is not a special one. No case lists it, not even
    // those that select 11.
    const auto level = MakePhoto(5, 11, PhotoStatus::Own, PhotoCategory::LEVEL);
    const std::vector<PhotoPtr> owned{liked, disliked, won, drawn, level};
    struct Case {
        std::vector<int> selected;
        std::vector<int> listed;
    };
    // Selected ids are joined by or, and a photo that fits twice is listed once: photo 2 matches
    // both 12 and the dislike mark. The result keeps the order of owned, so {11, disliked} gives
    // 1, 2, 3 although 2 comes in by its mark.
    const Case cases[] = {
        {{}, {1, 2, 3, 4}},                              // no filter: every special photo
        {{special::kLiked}, {1}},                        // liked, of any topic
        {{special::kDisliked}, {2}},
        {{12, special::kDisliked}, {2}},                 // the sub-topic's and the disliked ones
        {{11, special::kDisliked}, {1, 2, 3}},
        {{21}, {4}},
        {{special::kLiked, special::kDisliked}, {1, 2}},
        {{33}, {}},                                      // a sub-topic with nothing owned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(special::ListedPhotos(owned, c.selected)), c.listed) << ::testing::PrintToString(c.selected);
    }
}

class SpecialRows : public ::testing::Test {
protected:
    SpecialRows() { EXPECT_TRUE(Config::Instance().Init()); }
};

TEST_F(SpecialRows, a_tapped_row_adds_or_takes_away_its_ids) {
    using special::AllRow;
    const SubSpecailNameData mountains{11, 1, "Mountains"};
    const SubSpecailNameData like{special::kLiked, special::kStatusTopic, "Like"};
    struct Case {
        const char* what;
        std::vector<int> before;
        SubSpecailNameData row;
        bool rowSelected;
        std::vector<int> after;
    };
    // Ids already selected keep their place and missing ones are appended in table order without
    // duplicates: {12} with all of topic 1 becomes {12, 11, 13}. Turning the topic off leaves 21,
    // which belongs to topic 2.
    const Case cases[] = {
        {"a row turned on", {}, mountains, true, {11}},
        {"a row turned off", {11, 21}, mountains, false, {21}},
        {"a row on that was on already", {11}, mountains, true, {11}},
        {"Like", {11}, like, true, {11, special::kLiked}},
        {"All of a topic on", {12}, AllRow(1), true, {12, 11, 13}},
        {"All of a topic off clears its rows only", {11, 12, 13, 21}, AllRow(1), false, {21}},
        {"All of the status topic", {}, AllRow(special::kStatusTopic), true, {special::kLiked, special::kDisliked}},
    };
    for (const Case& c : cases) {
        // ApplyRow changes the list in place, so it works on a copy of the constant table entry.
        auto selected = c.before;
        special::ApplyRow(selected, c.row, c.rowSelected);
        EXPECT_EQ(selected, c.after) << c.what;
    }
}

TEST_F(SpecialRows, each_topic_has_its_rows_in_table_order_and_status_has_like_and_dislike) {
    auto ids = [](const std::vector<SubSpecailNameData>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.ID);
        return out;
    };
    EXPECT_EQ(ids(special::RowsOf(1)), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(ids(special::RowsOf(3)), (std::vector<int>{31, 32, 33}));
    // The status topic answers through the same RowsOf call as the others, with its two marks as
    // ids.
    EXPECT_EQ(ids(special::RowsOf(special::kStatusTopic)), (std::vector<int>{special::kLiked, special::kDisliked}));
    EXPECT_EQ(special::StatusTopic().SpecailName, "status");
}

}  // namespace
