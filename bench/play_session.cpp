// A whole play session through the game itself, headless on the virtual clock
// with the software renderer, driven by taps as a player would: a first start
// and the tutorial of level 1, then (a later start, for a player who owns
// many photos) a 12x8 level played to its end with its win screen, the album
// scrolled through, the special area with a draw, and the settings with a
// language change. Each configuration (the number of owned photos) runs in a
// fresh process; the parent reads its peak resident size from the kernel
// (wait4) and the child reports every frame's wall time with the step it
// belongs to, and the peak resident size at the end of each step.
//
//   bench_play_session                 every configuration: 10, 100, 1000 photos
//   bench_play_session --photos 100    one of them
//   bench_play_session --child N DIR   the session itself (what the parent runs)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/support/ChildProcess.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "tests/support/SaveModelTestAccess.h"
#include "core/localization/Localization.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataDir.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/main/MainUI.h"
#include "lobby/special/ChouKaUI.h"
#include "lobby/special/SpecialPaths.h"
#include "play/game/GameUI.h"
#include "play/game/GuideController.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"

namespace {

// Game time moves by this step each frame whatever the frame costs in wall time, so a wait given
// in seconds is a fixed number of frames: Frames(2.0) runs 120.
constexpr double kFrameSeconds = 1.0 / 60;
// A returning player at the top difficulty, whose every board is the largest, 12x8.
constexpr int kLevel = 40;
constexpr int kTopDifficulty = 4;

// VmHWM is the process's highest resident size so far, not its present one, so a step that frees
// memory still shows the peak of the steps before it. The 6 skips "VmHWM:"; strtol passes over the
// blanks and stops at the unit. Answers 0 when the line is not found.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The session as the child runs it: one game at a time on one data folder,
// every frame timed and filed under the step it belongs to.
class Session {
public:
    // The folder is wiped when Run begins and again when it succeeds, so it must hold nothing
    // else.
    Session(int photos, std::filesystem::path dir) : photos_(photos), dir_(std::move(dir)) {}

    // Answers the process's exit code: 0, or 2 from Fail. The measurements are printed only after
    // the last step, so a session that fails sends its reason but no peaks or frame times, and its
    // folder is left for Report to remove.
    int Run() {
        std::filesystem::remove_all(dir_);
        Step("start");
        if (!Boot()) return Fail("the game did not start");
        Step("tutorial");
        if (!PlayBoard(true)) return Fail("the tutorial level did not end");
        Frames(4.0);
        GrowRecord();

        Step("restart");
        if (!Boot()) return Fail("the game did not start again");
        PutOffRatePrompt();
        if (!MainUI::Current()) return Fail("a returning player did not start in the lobby");
        Step("level");
        TapLobby("PlayBtn", 1.0);
        auto screen = play::GameUI::Current();
        if (!screen || screen->BoardModel().Rows() != 12 || screen->BoardModel().Cols() != 8) return Fail("the level is not 12x8");
        if (!PlayBoard(false)) return Fail("the 12x8 level did not end");
        Step("win screen");
        if (!WaitFor("WinUI", 10.0)) return Fail("no win screen");
        Frames(6.0);
        // After the claim is declined, the win screen may offer either of two ways out. TapIn
        // answers false for a button that is absent or hidden, and then the other one is tried.
        if (!TapIn(Shown("WinUI"), "Content/SpinnerContent/NothanksBtn", 1.0)) return Fail("no claim on the win screen");
        if (!TapIn(Shown("WinUI"), "Content/Buttons/BackHomeBtn", 2.0)) {
            TapIn(Shown("WinUI"), "Content/Buttons/BackBtn", 2.0);
        }
        PutOffRatePrompt();
        if (!MainUI::Current()) return Fail("the win screen did not lead to the lobby");

        Step("album: opening");
        TapLobby("GalleryBtn", 1.0);
        std::shared_ptr<GalleryUI> album;
        UIManager::TryGetAView(album);
        if (!album || !album->Root()) return Fail("the album did not open");
        Step("album: scrolled through, a photo opened");
        ScrollThrough(album->FindAChild(std::string(GalleryUI::Paths::Grid)), false);
        // The last photo, which the grid's end shows (its hidden pooled nodes apart).
        engine::Node* last = nullptr;
        if (engine::Node* grid = album->FindAChild(GalleryUI::Paths::Grid)) {
            for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
                if (grid->Child(i)->ActiveSelf()) last = grid->Child(i);
            }
        }
        if (last != nullptr) {
            // The answers of these taps are not looked at: where a node is absent or hidden, that
            // part of the step is simply left out.
            TapIn(album, std::string(last->Name()) + "/photo", 1.0);
            ScrollThrough(album->FindAChild(std::string(GalleryUI::Paths::Strip)), true);
            TapIn(album, std::string(GalleryUI::Paths::Preview) + "/btn_back", 0.5);
        }
        TapIn(album, GalleryUI::Paths::BackBtn, 1.0);
        // Lets go of the album here, so that this pointer does not keep it alive through the later
        // steps and count in their peaks.
        album.reset();

        Step("special area: opening");
        TapLobby("BottomArea/SpecialBtn", 1.0);
        Step("special area: a draw");
        if (!DrawInSpecialArea()) return Fail("no draw in the special area");
        TapLobby("BottomArea/LobbyBtn", 1.0);

        Step("settings: opening");
        TapLobby("BottomArea/ShopBtn", 0.5);
        TapLobby("SetBtn", 0.5);
        Step("settings: a language change");
        if (!TapIn(TopView(), "LanguageBtn", 0.5)) return Fail("no settings to pick a language in");
        if (!PickLanguage()) return Fail("no language to pick");
        TapIn(TopView(), "btn_close", 0.5);
        TapIn(TopView(), "CloseBtn", 0.5);
        // Closes the last step: its peak is read while the game is still up, and the empty name
        // keeps the teardown from becoming a step.
        Step("");

        // The game goes first, then the record it worked on, then the folder setting, and the
        // files last, so that nothing is deleted under a running game.
        app_.reset();
        SaveModel::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir_);
        // One line per entry, as Report splits it: kind, tab, step name, tab, values. The frame
        // times are separated by blanks, so they can be read back with >>. Printing waits until
        // now so that it falls into no frame's time.
        for (const auto& [name, kib] : peaks_) std::printf("peak\t%s\t%ld\n", name.c_str(), kib);
        for (const auto& [name, ms] : frames_) {
            std::printf("frames\t%s\t", name.c_str());
            for (double t : ms) std::printf(" %.3f", t);
            std::printf("\n");
        }
        return 0;
    }

private:
    // The text has no second tab, so Report's split takes all of it as the name and leaves the
    // rest empty. The open views are listed to show where the session got stuck.
    int Fail(const char* why) {
        std::printf("fail\t%s (step %s); open:", why, step_.c_str());
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            if (ui && ui->Root()) std::printf(" %s%s", ui->GetTypeName().c_str(), ui->Root()->ActiveInHierarchy() ? "" : "(hidden)");
        }
        std::printf("\n");
        return 2;
    }
    // A step's peak is read when the next one begins. The first call finds no step open and
    // records nothing.
    void Step(std::string name) {
        if (!step_.empty()) peaks_.emplace_back(step_, PeakKiB());
        step_ = std::move(name);
    }
    // Used for the first start and the restart alike. The old game is destroyed before the record
    // and the view cache are cleared, and the new one is given the same folder, so the restart
    // finds what GrowRecord stored. The fixed seed is the same for both.
    bool Boot() {
        app_.reset();
        SaveModel::Reset();
        UIManager::ClearAllCache();
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir_;
        o.seed = 5;
        o.frameSeconds = kFrameSeconds;
        app_ = std::make_unique<game::GameApp>(o);
        const auto start = std::chrono::steady_clock::now();
        const bool started = test::StartThroughLoader(*app_);
        // The whole loader is one time under a name of its own, not a frame of the current step;
        // Report knows it by the word "loader" and keeps it out of the total. Two boots give two
        // such entries. It is filed before the check, so a failed start is timed too.
        frames_.push_back({"start (the whole loader)", {Ms(start)}});
        if (!started) return false;
        Frames(2.0);
        return true;
    }
    static double Ms(std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
    }
    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        app_->Frame();
        Filed().push_back(Ms(start));
    }
    // Opens an entry at the first frame of a step, so a step without frames gets no row. The
    // reference holds only until the next entry is added, so use it at once.
    std::vector<double>& Filed() {
        if (frames_.empty() || frames_.back().first != step_) frames_.push_back({step_, {}});
        return frames_.back().second;
    }
    // Adding 0.5 rounds to the nearest count, so that a quotient just under a whole number does
    // not lose a frame: 0.1 s is 6 frames.
    void Frames(double seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kFrameSeconds + 0.5); ++k) Frame();
    }
    void Tap(engine::Node& node, double seconds) {
        engine::UiSystem::Tap(node);
        Frames(seconds);
    }
    // Taps only what is active all the way up to its root, then runs the frames in which the tap
    // takes effect. When it answers false, no frame has run.
    bool TapIn(const std::shared_ptr<UIBase>& ui, const std::string& path, double seconds) {
        engine::Node* node = ui && ui->Root() ? TarnHelper::FindTheChild(ui->Root(), path) : nullptr;
        if (!node || !node->ActiveInHierarchy()) return false;
        Tap(*node, seconds);
        return true;
    }
    // The dictionary holds hidden views as well, so being listed is not enough: the root must be
    // active in the hierarchy.
    static std::shared_ptr<UIBase> Shown(const std::string& type) {
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            if (ui && ui->Root() && ui->Root()->ActiveInHierarchy() && ui->GetTypeName() == type) return ui;
        }
        return nullptr;
    }
    // Stops at the first frame that shows the view; 10 s allows about 600 frames. The last look
    // covers a view that came up in the final frame.
    bool WaitFor(const std::string& type, double seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kFrameSeconds) && !Shown(type); ++k) Frame();
        return Shown(type) != nullptr;
    }
    // The pop-up on top, else the screen under it.
    static std::shared_ptr<UIBase> TopView() {
        if (!UIManager::_StaPopUpForms.empty()) return UIManager::_StaPopUpForms.back();
        return UIManager::GetCurrentNormalView();
    }
    // A miss is printed for Report to show, but Run does not stop on it; it goes on to its next
    // check.
    bool TapLobby(const std::string& path, double seconds) {
        auto lobby = MainUI::Current();
        if (!TapIn(lobby, path, seconds)) {
            std::printf("fail\tnothing to tap at %s\n", path.c_str());
            return false;
        }
        return true;
    }
    // Does nothing when no prompt is there. It returns right after the tap, since the frames run
    // inside TapIn can open or close views while this loop walks over them.
    void PutOffRatePrompt() {
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            if (ui && ui->Root() && ui->GetTypeName() == "RateUI") {
                TapIn(ui, "BtnLater", 1.0);
                return;
            }
        }
    }

    // Every pair tapped as a finger would, the guided ones first, until the board is empty.
    bool PlayBoard(bool guided) {
        // The shared pointer keeps the screen alive for the questions below, even if the game lets
        // go of it once the board is won.
        auto screen = play::GameUI::Current();
        if (!screen) return false;
        // A round is either one pair or one frame of waiting. A 12x8 board has 96 cells, so at
        // most 48 pairs; the other rounds are room for waiting, and the limit ends a board that
        // never finishes.
        for (int guard = 0; guard < 400 && !screen->BoardModel().IsFinish(); ++guard) {
            std::vector<play::Point> pair;
            if (guided) pair = screen->Tutorial().GuidedPair();
            // Without a guided pair of exactly two points, the first pair that can be linked is
            // taken. With none of either, the pair stays short and the round only waits.
            if (pair.size() != 2 && !screen->BoardModel().LinkablePairs().empty()) {
                pair = {screen->BoardModel().LinkablePairs().front().first, screen->BoardModel().LinkablePairs().front().second};
            }
            if (pair.size() != 2) {
                Frame();  // a re-deal on its way
                continue;
            }
            // Each tap gets a frame of its own, and 0.1 s (6 frames) follows the pair before the
            // board is asked again. A point with no view ends the play as failed.
            for (const play::Point& p : pair) {
                play::Item* view = screen->ViewAt(p);
                if (!view) return false;
                engine::UiSystem::Tap(view->GetNode());
                Frame();
            }
            Frames(0.1);
        }
        // False when the rounds ran out first.
        return screen->BoardModel().IsFinish();
    }

    // The record of a player who has won many photos since: `photos_` owned
    // entries with their own IDs, over the packed photos in turn. The special
    // topics' photos are left out, so that the special area still has some to draw.
    void GrowRecord() {
        // Split in one pass: photos to copy from, and the IDs that the new entries must not use.
        std::vector<PhotoPtr> packed;
        std::vector<int> specialIds;
        for (const PhotoPtr& photo : ::Config::Instance().GetPhotoConfigs()) {
            if (!photo) continue;
            if (photo->Category == PhotoCategory::SPECIAL) {
                specialIds.push_back(photo->ID);
            } else {
                packed.push_back(photo);
            }
        }
        Save& player = TestPlayer();
        player.ownPhotoIds.clear();
        // k counts entries and id runs ahead of it past the special ones. With special IDs 2 and
        // 3, five photos get 0, 1, 4, 5 and 6. With no packed photo to copy, the list stays empty.
        for (int k = 0, id = 0; k < photos_ && !packed.empty(); ++k, ++id) {
            // An ID of a special photo would count that photo as owned.
            while (std::find(specialIds.begin(), specialIds.end(), id) != specialIds.end()) ++id;
            // A copy, because ID and status are changed below: the configuration's own photo must
            // stay as it is, and the same one is used again whenever more photos are asked for
            // than are packed.
            auto photo = std::make_shared<Photo>(*packed[static_cast<std::size_t>(k) % packed.size()]);
            photo->ID = id;
            // Every seventh entry from the fourth on is a favourite: k = 3, 10, 17 and so on,
            // which makes 1 of 10, 14 of 100 and 143 of 1000.
            photo->Status = k % 7 == 3 ? PhotoStatus::Heart : PhotoStatus::Own;
            player.ownPhotoIds.push_back(std::move(photo));
        }
        player.level = kLevel;
        player.curDiffId = kTopDifficulty;
        player.gold = 100000;
        player.gem = 1000;
        // Stored now because the next Boot resets the record in memory and has to read this one
        // from the folder.
        SaveModel::ForceStorageSave();
    }

    // A finger's drag through a list, from one end to the other over two seconds.
    void ScrollThrough(engine::Node* content, bool horizontal) {
        // The scroll component is looked for two levels above the content. If a parent or the
        // component is absent, nothing scrolls and no frame runs.
        engine::Node* view = content && content->Parent() ? content->Parent()->Parent() : nullptr;
        auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
        if (!scroll) return;
        const int steps = static_cast<int>(2.0 / kFrameSeconds);
        // 120 steps make 121 positions, both ends included, with a frame at each so that every
        // position is drawn. Horizontal goes from 0 up to 1, vertical from 1 down to 0: at k = 30
        // they stand at 0.25 and 0.75.
        for (int k = 0; k <= steps; ++k) {
            const float at = static_cast<float>(k) / steps;
            if (horizontal) {
                scroll->SetHorizontalNormalizedPosition(at);
            } else {
                scroll->SetVerticalNormalizedPosition(1 - at);
            }
            Frame();
        }
        Frames(0.5);
    }

    // Buys from the first box, waits for the reveal to end and leaves by the continue button.
    // False when there is no box, no buy button or no result screen.
    bool DrawInSpecialArea() {
        auto lobby = MainUI::Current();
        engine::Node* boxes = lobby ? TarnHelper::FindTheChild(lobby->Root(), special::paths::lobby::kBoxContent.path)
                                    : nullptr;
        if (!boxes || boxes->ChildCount() == 0) return false;
        engine::Node* buy = TarnHelper::FindTheChild(boxes->Child(0), special::paths::box::kBuy.path);
        if (!buy) return false;
        Tap(*buy, 0.5);
        // Current() is asked anew each time, since the screen can change or close during a frame.
        // At most 600 frames, 10 s of game time, are spent here.
        for (int guard = 0; guard < 600 && ChouKaUI::Current() && ChouKaUI::Current()->Revealing(); ++guard) Frame();
        Frames(1.0);
        auto result = ChouKaUI::Current();
        if (!result) return false;
        TapIn(result, special::paths::chouka::kContinue.path, 1.0);
        return true;
    }

    bool PickLanguage() {
        std::shared_ptr<UIBase> picker = TopView();
        engine::Node* rows = picker && picker->Root() ? TarnHelper::FindTheChild(picker->Root(), "Scroll View/Viewport/Content")
                                                      : nullptr;
        if (!rows) return false;
        for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
            engine::Node* row = rows->Child(i);
            // A row whose "select" mark is off is a language not in use, so the tap is a real
            // change. Rows that are hidden or have no mark are passed over.
            if (row->ActiveSelf() && row->Find("select") && !row->Find("select")->ActiveSelf()) {
                Tap(*row, 1.0);
                return true;
            }
        }
        return false;
    }

    int photos_;
    std::filesystem::path dir_;
    std::unique_ptr<game::GameApp> app_;
    // Empty before the first step and after the last.
    std::string step_;
    // In the order they ran; a name can come up more than once, as the loader's does.
    std::vector<std::pair<std::string, std::vector<double>>> frames_;
    std::vector<std::pair<std::string, long>> peaks_;
};

// What Report learns of one session; `out` is everything the child printed.
struct ChildRun {
    long peakKiB = 0;
    int exitCode = -1;
    std::string out;
};

ChildRun Spawn(const std::vector<std::string>& args) {
    ChildRun run;
    // The output is gathered piece by piece and parsed only when the child has ended, so it does
    // not matter where a piece breaks off.
    const bench::ChildExit exit = bench::RunChild(args, true, [&](std::string_view out) { run.out.append(out); });
    run.peakKiB = exit.peakKiB;
    run.exitCode = exit.exitCode;
    return run;
}

// Picks a measured value by nearest rank, without interpolation. Of 10 times, p = 0.9 gives index
// 8.1 + 0.5, cut to 8: the ninth smallest. Of 4, the median is the third. The vector is taken by
// value because it is sorted here, while the caller's stays in frame order.
double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t at = std::min(sorted.size() - 1, static_cast<std::size_t>(p * (sorted.size() - 1) + 0.5));
    return sorted[at];
}

// The peak comes as text so that a row without one can leave the cell blank. An empty list prints
// zeros.
void Row(const std::string& name, const std::vector<double>& ms, const std::string& peak) {
    std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.2f | %s |\n", name.c_str(), ms.size(), Percentile(ms, 0.5),
                Percentile(ms, 0.9), Percentile(ms, 0.99), ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()),
                peak.c_str());
}

int Report(const std::string& self, int photos) {
    // The process ID and the photo count keep the folders of benches running side by side, and of
    // the configurations, apart.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bench_play_session_" + std::to_string(::getpid()) + "_" + std::to_string(photos));
    const ChildRun run = Spawn({self, "--child", std::to_string(photos), dir.string()});
    // A session that failed has not removed its folder itself.
    std::filesystem::remove_all(dir);
    std::printf("\n%d owned photos: peak resident size %.1f MiB%s\n\n", photos, run.peakKiB / 1024.0,
                run.exitCode == 0 ? "" : " (the session FAILED, see above)");
    std::printf("| step | frames | median ms | p90 ms | p99 ms | worst ms | peak MiB at its end |\n|---|---|---|---|---|---|---|\n");
    std::map<std::string, long> peaks;
    std::vector<double> all;
    std::istringstream lines(run.out);
    std::vector<std::pair<std::string, std::vector<double>>> steps;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string kind, name, rest;
        // A line without a tab is skipped, and one with a tab but an unknown kind falls through
        // below, so other output of the game does no harm to the table.
        if (!std::getline(in, kind, '\t') || !std::getline(in, name, '\t')) continue;
        std::getline(in, rest);
        if (kind == "fail") {
            std::printf("the session: %s %s\n", name.c_str(), rest.c_str());
        } else if (kind == "peak") {
            peaks[name] = std::strtol(rest.c_str(), nullptr, 10);
        } else if (kind == "frames") {
            std::istringstream values(rest);
            std::vector<double> ms;
            for (double t; values >> t;) ms.push_back(t);
            steps.emplace_back(name, std::move(ms));
        }
    }
    // Printed only now, when every peak is known, so the order of the child's lines does not
    // matter. A loader row finds no peak under its name and its cell stays blank.
    for (const auto& [name, ms] : steps) {
        const bool loader = name.find("loader") != std::string::npos;
        if (!loader) all.insert(all.end(), ms.begin(), ms.end());
        const auto peak = peaks.find(name);
        char text[32] = "";
        if (peak != peaks.end()) std::snprintf(text, sizeof text, "%.1f", peak->second / 1024.0);
        Row(name, ms, text);
    }
    char total[32];
    std::snprintf(total, sizeof total, "%.1f", run.peakKiB / 1024.0);
    // Percentiles over the frames of all steps together, not a mean of the rows above.
    Row("every frame (the loader apart)", all, total);
    // Shows this table before the next configuration's long run, even when the output goes to a
    // file or pipe.
    std::fflush(stdout);
    return run.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // The count must fit as well: arguments that match neither form run all three configurations.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return Session(std::atoi(argv[2]), argv[3]).Run();
    }
    // The running binary's own path, so the child can be started however this one was called, by a
    // relative path or through PATH.
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<int> configurations{10, 100, 1000};
    if (argc == 3 && std::strcmp(argv[1], "--photos") == 0) configurations = {std::atoi(argv[2])};
    int failed = 0;
    // A failure does not stop the others; their codes are merged, so 0, 2 and 0 end as 2.
    for (int photos : configurations) failed |= Report(self, photos);
    return failed;
}
