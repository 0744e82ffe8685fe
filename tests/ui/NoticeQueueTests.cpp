// The notice queues: order within a queue, the fall-back to "Global", views
// that have no queue, actions that pop again while they run, and notice
// screens that open the next one as they close.
#include "UiFrameworkFixture.h"

#include "ui/framework/PopUpManager.h"
#include "ui/framework/UINoticeBase.h"

namespace ui_test {
namespace {

// PopUpManager is a single shared instance, so it is destroyed before each test for empty queues
// and again afterwards, because queued actions hold a pointer to this fixture. Each test registers
// actions under a view name and pops them with DoPopAction, which runs at most one action unless
// that action pops again. Note() makes an action that appends its text to `ran`, so that list
// shows what ran and in which order.
class NoticeQueueTest : public UiFrameworkTest {
protected:
    NoticeQueueTest() { PopUpManager::Destory(); }
    ~NoticeQueueTest() override { PopUpManager::Destory(); }

    PopUpManager& Queues() { return PopUpManager::Instance(); }
    PopUpManager::Action Note(std::string what) {
        return [this, what = std::move(what)] { ran.push_back(what); };
    }
    std::vector<std::string> ran;
};

TEST_F(NoticeQueueTest, each_view_pops_its_own_queue_in_order_then_the_global_one) {
    Queues().RegisterAction("League", Note("league 1"));
    Queues().RegisterAction("Global", Note("global 1"));
    Queues().RegisterAction("League", Note("league 2"));
    Queues().RegisterAction("Global", Note("global 2"));
    Queues().RegisterAction("MailView", Note("mail"));

    // The actions were registered alternately, yet both league ones come first: "Global" is used
    // only once the view's own queue is empty. "MailView" is never touched by these pops.
    for (int i = 0; i < 4; ++i) Queues().DoPopAction("League");
    EXPECT_EQ(ran, (std::vector<std::string>{"league 1", "league 2", "global 1", "global 2"}));
    Queues().DoPopAction("League");  // both empty: nothing
    EXPECT_EQ(ran.size(), 4u);
    Queues().DoPopAction("MailView");
    EXPECT_EQ(ran.back(), "mail");
}

TEST_F(NoticeQueueTest, an_empty_view_queue_runs_the_first_global_action_and_leaves_the_rest) {
    Queues().RegisterAction("Global", Note("first"));
    Queues().RegisterAction("Global", Note("second"));
    Queues().DoPopAction("League");
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(Queues().QueuedCount("Global"), 1u);
}

TEST_F(NoticeQueueTest, a_view_without_a_queue_uses_the_global_one) {
    LogLines warnings(engine::LogLevel::Warning);
    Queues().RegisterAction("Shop", Note("shop"));
    EXPECT_TRUE(warnings.Has("no queue \"Shop\"; queued as Global"));
    EXPECT_EQ(Queues().QueuedCount("Global"), 1u);
    EXPECT_EQ(Queues().QueuedCount("Shop"), 0u);
    // Popping falls back in the same way as registering, so the action still runs under the name
    // it was given.
    Queues().DoPopAction("Shop");
    EXPECT_EQ(ran, std::vector<std::string>{"shop"});
    EXPECT_EQ(Queues().actionsListMap.Size(), 4) << "no queue was made for the unknown view";
}

// An empty name differs from an unknown one. Registering puts the action into "Global" in both
// cases, but popping with an empty name stops at the warning and does not fall back.
TEST_F(NoticeQueueTest, an_empty_view_type_is_warned_about) {
    LogLines warnings(engine::LogLevel::Warning);
    Queues().RegisterAction("", Note("nameless"));
    EXPECT_TRUE(warnings.Has("ViewType can not be null"));
    Queues().DoPopAction("");
    EXPECT_TRUE(warnings.Has("Unknown ViewType []"));
    EXPECT_TRUE(ran.empty()) << "an empty type pops nothing";
    Queues().DoPopAction("Global");
    EXPECT_EQ(ran, std::vector<std::string>{"nameless"}) << "the action itself waits in Global";
}

TEST_F(NoticeQueueTest, an_action_leaves_its_queue_before_it_runs) {
    Queues().RegisterAction("Ladder", [this] {
        ran.push_back("first");
        // The inner call runs before the outer action has returned. If an action were removed only
        // after running, this would find itself at the head of the queue and call itself without
        // end.
        Queues().DoPopAction("Ladder");  // opens the next one from inside
    });
    Queues().RegisterAction("Ladder", Note("second"));
    Queues().DoPopAction("Ladder");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"})) << "the first never runs twice";
    EXPECT_EQ(Queues().QueuedCount("Ladder"), 0u);
}

// A notice over a test window; counts itself into `ran` when it opens.
class Notice : public UINoticeBase {
public:
    static std::shared_ptr<Notice> Open(const std::string& view, std::vector<std::string>& ran, std::string name) {
        auto ui = std::make_shared<Notice>();
        // Names the queue that is popped when this notice closes, with the usual fall-back to
        // "Global".
        ui->uiPopType = view;
        ui->CurrentUIType().UIForms_Type = UIFormsType::PopUp;
        ui->CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
        ui->CreateAndAttachRoot("Prefabs/Test/SmallWindow");
        // Recorded here at opening, so `ran` tells which notice came up and not which one was
        // closed.
        ran.push_back(std::move(name));
        return ui;
    }
};

TEST_F(NoticeQueueTest, closing_a_notice_opens_the_next_for_its_view) {
    std::shared_ptr<Notice> shown = Notice::Open("League", ran, "league notice");
    // The global action is registered first on purpose: the open notice belongs to "League", so
    // its own queue must still be served before this one. Both actions put the notice they open
    // into `shown`, which the next close() then acts on.
    Queues().RegisterAction("Global", [this, &shown] { shown = Notice::Open("Global", ran, "global notice"); });
    Queues().RegisterAction("League", [this, &shown] { shown = Notice::Open("League", ran, "next league notice"); });
    Step();

    // Closing replaces `shown`: each close goes through a copy that keeps the closing one alive.
    auto close = [&shown] {
        std::shared_ptr<Notice> closing = shown;
        closing->Close();
    };
    close();
    Step();
    EXPECT_EQ(ran.back(), "next league notice");
    // The League queue is now empty, so this close falls back to "Global".
    close();
    Step();
    EXPECT_EQ(ran.back(), "global notice");
    ASSERT_TRUE(shown->IsShowing());

    // Set on the open notice before it closes, since the closing is what looks for the next
    // action. The count of 1 below shows that the action is kept for later and not dropped.
    shown->needPopNext = false;
    Queues().RegisterAction("Global", Note("never"));
    close();
    Step();
    EXPECT_NE(ran.back(), "never") << "a notice told not to pop leaves the queue alone";
    EXPECT_EQ(Queues().QueuedCount("Global"), 1u);
}

}  // namespace
}  // namespace ui_test
