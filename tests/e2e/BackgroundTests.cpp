// The real game going to the background and back through its window's
// events: the saved record is stored on the way out, a reminder is scheduled
// a minute ahead and cancelled on a return in time (virtual clock), the social
// SDK reports activation again on return, and a game killed right after going
// to the background has lost nothing of its record.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/social/SocialSdk.h"
#include "support/JsonLines.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

using engine::WindowEvent;
using platform::NotificationCenter;
using platform::NotificationStatus;

int EventCount(const std::string& name) {
    const auto names = ::test::EventNames(::test::ReadJsonLines(platform::AnalyticsService::EventFile()));
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Every notification the stand-in knows with the given state, by id.
std::vector<int> WithStatus(NotificationStatus status, int upTo = 50) {
    std::vector<int> ids;
    for (int id = 1; id <= upTo; ++id)
        if (NotificationCenter::Status(id) == status) ids.push_back(id);
    return ids;
}

class BackgroundTest : public GameScreenTest {
protected:
    void Window(const std::vector<WindowEvent>& events) {
        for (WindowEvent e : events) engine::Input::InjectWindowEvent(e);
        app->Frame();
    }
};

TEST_F(BackgroundTest, leaving_stores_the_record_and_a_return_in_time_cancels_the_reminder) {
    struct Case {
        const char* how;
        std::vector<WindowEvent> away, back;
    };
    const std::vector<Case> cases{
        {"minimised and restored", {WindowEvent::Minimised}, {WindowEvent::Restored, WindowEvent::FocusGained}},
        {"another window took the focus", {WindowEvent::FocusLost}, {WindowEvent::FocusGained}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        app.reset();
        std::filesystem::remove_all(dir);  // a new player each time
        Boot();
        Run(2.0);
        ASSERT_TRUE(platform::SocialSdk::IsInitialized()) << "the services have started";
        const int activations = platform::SocialSdk::Activations();
        SaveModel::VibrationSwitch(false);  // waits for the next save
        ASSERT_TRUE(StoredRecord()["vibrationSwitch"].get<bool>());

        Window(c.away);
        ASSERT_TRUE(engine::Application::IsPaused());
        EXPECT_FALSE(StoredRecord()["vibrationSwitch"].get<bool>()) << "stored on the way out";
        const auto scheduled = WithStatus(NotificationStatus::Scheduled);
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(EventCount("LocalNofification_Scheduled"), 1);

        Run(30.0);  // the game still runs its frames meanwhile, as a desktop window does
        Window(c.back);
        EXPECT_FALSE(engine::Application::IsPaused());
        EXPECT_EQ(NotificationCenter::Status(scheduled[0]), NotificationStatus::Unknown) << "cancelled before it fired";
        EXPECT_EQ(EventCount("LocalNofification_Cancel"), 1);
        EXPECT_EQ(platform::SocialSdk::Activations(), activations + 1) << "the app is active again";
        Run(60.0);
        EXPECT_TRUE(NotificationCenter::Tray().empty());
    }
}

TEST_F(BackgroundTest, a_long_absence_leaves_the_shown_reminder_in_the_tray) {
    Boot();
    Run(2.0);
    Window({WindowEvent::Minimised});
    Run(61.0);
    const auto shown = NotificationCenter::Tray();
    ASSERT_EQ(shown.size(), 1u);
    Window({WindowEvent::Restored});
    EXPECT_EQ(NotificationCenter::Status(shown[0]), NotificationStatus::Delivered);
    EXPECT_EQ(EventCount("LocalNofification_Cancel"), 1) << "counted though there was nothing left to cancel";
}

// The child boots the real game in `dir`, changes what waits for the next
// save, optionally goes to the background, tells the parent and waits to be
// killed.
[[noreturn]] void RunChild(const std::filesystem::path& dir, bool toBackground, int reportFd) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    game::GameOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.seed = 5;
    options.frameSeconds = 0.05;
    game::GameApp app(options);
    if (!::test::StartThroughLoader(app)) _exit(2);
    for (int i = 0; i < 20; ++i) app.Frame();
    SaveModel::VibrationSwitch(false);
    TestPlayer().gold += 77;
    if (toBackground) {
        engine::Input::InjectWindowEvent(WindowEvent::Minimised);
        app.Frame();
    }
    const char done = 1;
    if (write(reportFd, &done, 1) != 1) _exit(3);
    for (;;) pause();
}

TEST_F(BackgroundTest, a_game_killed_right_after_going_to_the_background_keeps_its_record) {
    struct Case {
        bool toBackground;
        bool kept;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.toBackground ? "gone to the background" : "killed in view");
        std::filesystem::remove_all(dir);
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunChild(dir, c.toBackground, fds[1]);
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 60'000), 1) << "the child did not get there";
        char done = 0;
        ASSERT_EQ(read(fds[0], &done, 1), 1);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        close(fds[0]);

        ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.db"));
        const auto record = StoredRecord();
        engine::Prefs::Close();
        EXPECT_EQ(record["gold"].get<int>(), c.kept ? 377 : 300);
        EXPECT_EQ(record["vibrationSwitch"].get<bool>(), !c.kept);
    }
}

}  // namespace
}  // namespace play::test
