// The game screen's bar; see TopBar.h.
#include "play/game/TopBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "play/game/GameScreenArgs.h"
#include "play/game/GameUIPaths.h"
#include "play/game/HintController.h"
#include "ui/framework/ScreenOpeners.h"

namespace play {

// Keeps handles to the bar's labels and writes the level, score, gold and prices into them. Attach
// looks the labels up and must run before the setters, which do nothing for a label they lack.
// Gold is read from the save, so the count-ups only animate towards an amount already stored
// there. DoGoldAni is one tween, while StartGoldAni is a chain of delayed steps that Stop breaks.
TopBar::TopBar(ScreenParts parts, const HintController& props)
    : parts_(std::move(parts)), props_(props), LastClickedTime(-std::numeric_limits<double>::infinity()) {}

void TopBar::Attach() {
    scoreText = parts_.Find<engine::Text>(GameUIPaths::ScoreText);
    levelText = parts_.Find<engine::Text>(GameUIPaths::LevelText);
    goldText = parts_.Find<engine::Text>(GameUIPaths::GoldText);
    resetText = parts_.Find<engine::Text>(GameUIPaths::ResetPrice);
    changeImageText = parts_.Find<engine::Text>(GameUIPaths::ImagePrice);
    hintText = parts_.Find<engine::Text>(GameUIPaths::HintPrice);
}

void TopBar::SetLevel(int level) {
    if (auto* text = levelText.Get()) text->SetText(std::to_string(level));
}

void TopBar::SetScore(int score) {
    if (auto* text = scoreText.Get()) text->SetText(std::to_string(score));
}

void TopBar::RefreshBadgeAndPrices() {
    const Save& player = SaveModel::GetPlayer();
    if (auto* badge = parts_.find(GameUIPaths::HintBadge)) {
        badge->SetActive(player.hint > 0);
        if (auto* text = parts_.Find<engine::Text>(GameUIPaths::HintBadgeText)) {
            text->SetText(std::to_string(player.hint));
        }
    }
    const HintController& props = props_;
    SetPrice(resetText.Get(), props.resetPrice);
    SetPrice(changeImageText.Get(), props.changeImagePrice);
    SetPrice(hintText.Get(), props.hintPrice);
}

void TopBar::SetPrice(engine::Text* text, int price) {
    if (text == nullptr) return;
    text->SetText(std::to_string(price));
    // White when CheckGold accepts the price, red when not; a change of gold therefore needs a
    // refresh to recolour the prices.
    text->color = SaveModel::CheckGold(price) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void TopBar::RefreshGold(int addGold) {
    RefreshBadgeAndPrices();
    if (addGold > 0) {
        DoGoldAni(addGold);
    } else if (auto* text = goldText.Get()) {
        text->SetText(std::to_string(SaveModel::GetPlayer().gold));
    }
}

void TopBar::DoGoldAni(int addGold) {
    engine::Text* text = goldText.Get();
    if (text == nullptr) return;
    float shown = 0;
    try {
        // Counting starts from the number on the label. Text that is no number throws, and the
        // start is then worked out from the saved gold, which already includes the amount: 150
        // saved with 30 added starts at 120.
        shown = std::stof(text->GetText());
    } catch (const std::exception&) {
        shown = static_cast<float>(SaveModel::GetPlayer().gold - addGold);
    }
    engine::Handle<engine::Text> label(text);
    engine::DOValue(text->GetNode(), shown, shown + static_cast<float>(addGold), 1.0f,
                    [label](float value) {
                        if (auto* t = label.Get()) t->SetText(std::to_string(static_cast<long long>(std::floor(value))));
                    })
        .OnComplete([label] {
            // Ends on the saved gold, not the tween's last value, so gold changed during the
            // second still shows correctly.
            if (auto* t = label.Get()) t->SetText(std::to_string(SaveModel::GetPlayer().gold));
        });
}

void TopBar::StartGoldAni(float addGold, float interval, float goldInterval) {
    // Ends an earlier chain first; two chains would write to the same label in turn.
    goldAniTask.Stop();
    const int gold = SaveModel::GetPlayer().gold;
    engine::Text* text = goldText.Get();
    // The first step is taken at once. With 500 gold, 100 to add and steps of 30, the label shows
    // 430, 460, 490 and, when -20 is left, 500.
    float left = addGold - goldInterval;
    // A step that takes nothing off (one of 0 or less, or one too small for the
    // amount) would count for ever.
    if (!std::isfinite(left) || !std::isfinite(interval) || (left > 0 && !(left < addGold))) {
        engine::LogError("StartGoldAni: a count of " + std::to_string(addGold) + " in steps of " +
                         std::to_string(goldInterval) + " every " + std::to_string(interval) +
                         " s never ends; the gold shows at once");
        left = 0;
    }
    if (left <= 0) {
        if (text != nullptr) text->SetText(std::to_string(gold));
        return;
    }
    if (text != nullptr) {
        // Halves go to the even neighbour.
        const double shown = std::clamp(std::nearbyint(double(gold) - double(left)), -9.0e15, 9.0e15);
        text->SetText(std::to_string(static_cast<long long>(shown)));
    }
    // Each step schedules the next with what is left as its new amount. The token guards `this`,
    // as the delay belongs to the screen's root and not to this object.
    goldAniTask = parts_.delay(interval, [alive = life_.Weak(), this, left, interval, goldInterval] {
        if (!alive.expired()) StartGoldAni(left, interval, goldInterval);
    });
}

void TopBar::Stop() { goldAniTask.Stop(); }

void TopBar::OnClickGoldDebug() {
    const double now = engine::Engine::Get().Time().RealtimeSinceStartup();
    // A tap within a second of the previous one adds to the run, a slower one restarts it at 1.
    // The first tap ever is measured from minus infinity, so it also gives 1.
    cnt = now - LastClickedTime < 1.0 ? cnt + 1 : 1;
    LastClickedTime = now;
    if (cnt > 10) {
        ScreenOpeners::Open(ScreenNames::DebugUI);
        cnt = 0;
    }
}

}  // namespace play
