// Game loading panel; see GameLoadingUI.h.
#include "play/view/GameLoadingUI.h"

#include <utility>

#include "core/localization/Localization.h"
#include "engine/base/Random.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace play {
namespace {

// Runs a panel that polls for the end of loading instead of being closed directly. Show() resets
// the counters, picks the cards, fills the labels and starts a routine that calls
// StartLoadingAnim() until it returns true. The owner only raises isLoadingFinish; the next tick
// that may act on it runs the callback with false and closes, while a timeout runs it with true.
constexpr const char* kCards[] = {"Content/shuffle", "Content/exchange", "Content/hint", "Content/No",
                                  "Content/An",      "Content/Two",      "Content/Three"};

struct Label {
    const char* node;
    const char* key;
    const char* fallback;
};

constexpr Label kLabels[] = {
    {"Content/TitleBG/Text", "howtoplay", "HOW TO PLAY"},
    {"Content/PropTitleBg/Text", "loading", "Loading"},
    {"Content/No/Text", "howtoplayno", "No inflection point"},
    {"Content/An/Text", "howtoplayan", "An inflection point"},
    {"Content/Two/Text", "howtoplaytwo", "Two inflection points"},
    {"Content/Three/Text", "howtoplaythree", "Tree inflection points"},
    {"Content/shuffle/Text", "propintroductionshuffle", "Use shuffled items to rearrange tiles"},
    {"Content/exchange/Text", "propintroductionexchange",
     "Use image change props to change \nthe set of images in the level"},
    {"Content/hint/Text", "propintroductionhint", "Use the hint props to find two \nmatching tiles"},
};

// The tick comes before the wait, so the third tick falls about 0.8 s after the first, and the
// 500th about 200 s after it.
engine::Routine Ticking(GameLoadingUI* panel) {
    while (!panel->StartLoadingAnim()) co_await engine::WaitForSeconds(0.4);
}

}  // namespace

void GameLoadingUI::Show(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    engine::Node& node = GetNode();
    for (const char* card : kCards) {
        if (auto* n = node.Find(card)) n->SetActive(false);
    }
    const int prop = engine::Random::Cosmetics().Range(0, 3);
    const int path = engine::Random::Cosmetics().Range(0, 4);
    if (auto* n = node.Find(kCards[prop])) n->SetActive(true);
    // The first three entries of kCards are prop tips and the last four path examples, so their
    // order matters: prop 1 and path 2 show "Content/exchange" and "Content/Two".
    if (auto* n = node.Find(kCards[3 + path])) n->SetActive(true);
    for (const Label& label : kLabels) {
        if (auto* n = node.Find(label.node)) {
            if (auto* text = n->GetComponent<engine::Text>()) text->SetText(Localization::Get(label.key, label.fallback));
        }
    }
    auto* title = node.Find("Content/PropTitleBg/Text");
    loadingText = title ? title->GetComponent<engine::Text>() : nullptr;
    isLoadingFinish = false;
    dotCount = 0;
    node.SetActive(true);
    // Ends the ticker of an earlier Show(); two of them would both advance dotCount.
    loadingAniTask.Stop();
    loadingAniTask = StartRoutine(Ticking(this));
}

bool GameLoadingUI::StartLoadingAnim() {
    ++dotCount;
    if (auto* text = loadingText.Get()) {
        const int phase = dotCount % 3;
        text->SetText(Localization::Get("loading", "Loading") + (phase == 1 ? "." : phase == 2 ? ".." : "..."));
    }
    // Ticks spent offline are already counted above, but neither finishing nor timing out is acted
    // on until the network is back.
    if (networkReachable && !networkReachable()) return false;
    if (isLoadingFinish && dotCount >= 3) {
        // A copy, as the callback may replace _callback while it runs. Close() follows on this
        // panel, so the callback must not destroy it.
        auto callback = _callback;
        if (callback) callback(false);
        Close();
        return true;
    }
    if (dotCount >= 500) {
        auto callback = _callback;
        if (callback) callback(true);
        Close();
        return true;
    }
    return false;
}

void GameLoadingUI::Close() {
    loadingAniTask.Stop();
    GetNode().SetActive(false);
}

}  // namespace play
