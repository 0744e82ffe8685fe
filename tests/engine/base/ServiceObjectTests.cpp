// The live object behind a service's doors: spare, owned, renewed, let go,
// and what a continuation of an object gone or started over finds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/ServiceObject.h"

namespace {

class Counter : public engine::ServiceObject<Counter> {
public:
    int value = 0;
};

TEST(ServiceObjectTest, a_door_without_a_built_object_uses_a_spare_that_renew_replaces) {
    Counter::Renew();
    Counter::Live().value = 5;
    EXPECT_EQ(Counter::Live().value, 5) << "the same spare from door to door";
    EXPECT_FALSE(Counter::Owned());
    const unsigned before = Counter::Live().Generation();
    Counter::Renew();
    EXPECT_EQ(Counter::Live().value, 0);
    EXPECT_NE(Counter::Live().Generation(), before);
}

TEST(ServiceObjectTest, an_owned_object_is_live_until_it_goes_and_renew_leaves_it_alone) {
    Counter::Renew();
    Counter::Live().value = 1;
    {
        auto owned = std::make_unique<Counter>();
        EXPECT_TRUE(Counter::Owned());
        EXPECT_EQ(&Counter::Live(), owned.get());
        owned->value = 7;
        Counter::Renew();
        EXPECT_EQ(&Counter::Live(), owned.get()) << "a run's object is the run's";
        EXPECT_EQ(Counter::Live().value, 7);
    }
    EXPECT_FALSE(Counter::Owned());
    EXPECT_EQ(Counter::Live().value, 0) << "what the owned object held went with it";
}

TEST(ServiceObjectTest, every_object_has_a_generation_of_its_own) {
    Counter::Renew();
    const unsigned spare = Counter::Live().Generation();
    unsigned first = 0;
    {
        Counter owned;
        first = owned.Generation();
    }
    Counter second;
    EXPECT_NE(first, spare);
    EXPECT_NE(second.Generation(), first) << "a continuation of the first object never takes the second for it";
}

class Tracked : public engine::ServiceObject<Tracked> {
public:
    Tracked() { ++made; }
    void StartOver() { NewGeneration(); }
    static inline int made = 0;
};

TEST(ServiceObjectTest, a_continuation_tells_whether_its_object_is_still_the_live_one_without_making_one) {
    unsigned run = 0;
    {
        Tracked owned;
        run = owned.Generation();
        EXPECT_TRUE(Tracked::IsLive(run));
        owned.StartOver();
        EXPECT_FALSE(Tracked::IsLive(run)) << "an object started over in place is another run";
        EXPECT_TRUE(Tracked::IsLive(owned.Generation()));
        EXPECT_NE(owned.Generation(), run);
        run = owned.Generation();
    }
    const int made = Tracked::made;
    EXPECT_FALSE(Tracked::IsLive(run)) << "after shut-down";
    EXPECT_FALSE(Tracked::IsLive(0));
    EXPECT_EQ(Tracked::made, made) << "asking made no spare object";
    const unsigned spare = Tracked::Live().Generation();
    EXPECT_EQ(Tracked::made, made + 1);
    EXPECT_TRUE(Tracked::IsLive(spare)) << "a spare is live while it is the one the doors reach";
}

}  // namespace
