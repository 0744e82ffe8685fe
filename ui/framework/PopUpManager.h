// Queues of notices per view, opened one after another: a notice screen
// (UINoticeBase) that closes asks for the next action queued for its view,
// or else for the next global one.
//   PopUpManager::Instance().RegisterAction("Global", [] { RewardNoticeUI::Create(); });
//   PopUpManager::Instance().DoPopAction("Global");
// The queues are "Global", "League", "Ladder" and "MailView"; an action for
// any other view goes to "Global" (logged).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Map.h"
#include "core/base/vorn3d/Singleton.h"

class PopUpManager : public Vorn3D::Singleton<PopUpManager> {
public:
    using Action = std::function<void()>;
    using Queue = std::deque<Action>;

    static constexpr const char* kGlobal = "Global";

    Map<std::string, std::shared_ptr<Queue>> actionsListMap;

    PopUpManager();

    void RegisterAction(const std::string& viewType, Action action);
    // Runs the first action of the view's queue, else of "Global"; nothing when
    // both are empty. The action leaves its queue before it runs, so an action
    // that pops the next one again never runs twice.
    void DoPopAction(const std::string& viewType);
    // Actions waiting for the view (0 for an unknown one).
    std::size_t QueuedCount(const std::string& viewType) const;

private:
    std::shared_ptr<Queue> QueueOf(const std::string& viewType) const;
};
