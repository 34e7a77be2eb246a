/*
 * Counts timers down by the frame time and calls them back when they run out. The constructor puts
 * a component on a node that is kept across scenes, and its update drives Tick. Registering
 * appends to List and stopping only marks an entry; the next Tick drops what is marked before it
 * counts.
 */
#include "foundation/time/TimerManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace {

class TimerManagerMono : public Component {
    void OnUpdate() override { TimerManager::instance().Tick(); }
};

}  // namespace

TimerManager::TimerManager() {
    const Ref<Node> node = Node::Create("TimerManagerMono");
    node->KeepAcrossScenes();
    node->Add<TimerManagerMono>();
}

void TimerManager::Add(TimerData timer) {
    Remove(timer.TargetId, timer.method);
    List.push_back(std::make_shared<TimerData>(std::move(timer)));
}

void TimerManager::Remove(const Ref<Object>& targetId, const std::string& method) {
    // Only marked, so that a tick under way sees it too.
    for (const auto& timer : List) {
        if (timer->TargetId == targetId && (method.empty() || timer->method == method)) timer->TargetId = nullptr;
    }
}

void TimerManager::Tick() {
    constexpr float kRoundingSlack = 1e-4f;
    std::erase_if(List, [](const auto& timer) { return !timer->TargetId; });
    // A callback may register timers and so reallocate List. The copy stays valid, its shared
    // pointers keep the entries alive, and new timers wait for the next tick.
    const std::vector timers = List;
    for (const auto& timer : timers | std::views::reverse) {
        if (!timer->TargetId) continue;
        timer->CurrTime -= Time::Delta();
        // Rounding left over from many subtractions must not cost a timer one more frame.
        if (timer->CurrTime > kRoundingSlack) continue;
        timer->CurrTime = timer->Delay;
        // Marked before the call, so a one-shot timer whose callback throws does not run again.
        if (!timer->Loop) timer->TargetId = nullptr;
        timer->Callback();
    }
}
