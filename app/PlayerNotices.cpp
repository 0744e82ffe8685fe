// Notices queued before the first screen wait for it; one toast at a time.
#include "app/PlayerNotices.h"

#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace game {

void PlayerNotices::Tell(const std::string& key, const std::string& english) {
    if (!told_.insert(key).second) return;
    waiting_.emplace_back(key, english);
}

void PlayerNotices::Frame(double now) {
    if (waiting_.empty() || now < nextAt_ || !UIManager::GetCurrentNormalView()) return;
    nextAt_ = now + kSeconds;
    const auto [key, english] = waiting_.front();
    waiting_.pop_front();
    engine::LogInfo("Notice to the player: " + key);
    HintUI::Create(Localization::Get(key, english), kSeconds);
}

}  // namespace game
