/*
 * Queues events and calls their subscribers every frame from a node that outlives scenes. Publish
 * only appends to the queue; the node's component calls Drain, which passes each entry to Notice.
 * Subscriptions are shared records, so a cancelled one is seen through the map and through a
 * delivery's own copy alike. Dead records stay in the map until AddSub or Notice next works on
 * their id.
 */
#include "foundation/events/PubSubManager.h"

#include "engine/core/Names.h"
#include "engine/scene/Node.h"
#include "foundation/core/Logging.h"

namespace {

class PubSubMono : public Component {
    void OnUpdate() override { Bus().Drain(); }
};

}  // namespace

void Payload::ThrowWrongType(const std::type_info& wanted) const {
    const std::string held = IsEmpty() ? "nothing" : TypeName(value_.type());
    throw std::runtime_error("The payload holds " + held + ", not " + TypeName(wanted));
}

PubSubManager::PubSubManager() { AddDrain(); }

void PubSubManager::AddDrain() {
    const Ref<Node> node = Node::Create("PubSubMono");
    node->KeepAcrossScenes();
    node->Add<PubSubMono>();
}

void PubSubManager::Register(const std::string& msgId, Ref<Object> targetId,
                             std::function<void(const Payload&)> callback) {
    AddSub(msgId, {.TargetId = std::move(targetId), .Callback0 = std::move(callback)});
}

void PubSubManager::Register(const std::string& msgId, Ref<Object> targetId, Action callback) {
    AddSub(msgId, {.TargetId = std::move(targetId), .Callback1 = std::move(callback)});
}

void PubSubManager::AddSub(const std::string& msgId, SubscribeData subscription) {
    auto& subscriptions = MsgMap[msgId];
    // Sweeping here too keeps the list from growing for an id that is subscribed to again and
    // again but never published.
    std::erase_if(subscriptions, [](const auto& other) { return !other->TargetId; });
    const bool repeated = std::ranges::any_of(subscriptions, [&](const auto& other) {
        // Negating both turns each callback into whether it is set, so equal sides mean the same
        // kind. A repeat is logged and dropped, and the first callback stays.
        return other->TargetId == subscription.TargetId && !other->Callback0 == !subscription.Callback0;
    });
    if (repeated) return LogManager::LogError("相同订阅=====" + msgId);
    subscriptions.push_back(std::make_shared<SubscribeData>(std::move(subscription)));
}

void PubSubManager::unRegister(const std::string& msgId, const Ref<Object>& targetId) {
    const auto found = MsgMap.find(msgId);
    if (found == MsgMap.end()) return;
    // Only marked, so that a delivery under way skips it too. It is swept out after the next delivery of the id.
    for (const auto& subscription : found->second) {
        if (subscription->TargetId == targetId) subscription->TargetId = nullptr;
    }
}

void PubSubManager::unRegister(const Ref<Object>& targetId) {
    for (const auto& [msgId, subscriptions] : MsgMap) unRegister(msgId, targetId);
}

void PubSubManager::Publish(std::string msgId, Payload param) {
    cbList.emplace_back(std::move(msgId), std::move(param));
}

void PubSubManager::Drain() {
    while (!cbList.empty()) {
        // Taken out before delivery, since callbacks may publish into the queue, and so that an
        // event whose subscriber throws is not delivered again.
        const auto [msgId, param] = std::move(cbList.front());
        cbList.pop_front();
        Notice(msgId, param);
    }
}

void PubSubManager::Notice(const std::string& msgId, const Payload& param) {
    const auto found = MsgMap.find(msgId);
    if (found == MsgMap.end()) return;
    // A copy, so that those who subscribe meanwhile wait for the next event.
    const std::vector subscriptions = found->second;
    for (const auto& subscription : subscriptions | std::views::reverse) {
        if (subscription->TargetId)
            subscription->Callback0 ? subscription->Callback0(param) : subscription->Callback1();
    }
    // Looked up afresh, because a callback that registers a new id can rehash the map and
    // invalidate the iterator.
    std::erase_if(MsgMap[msgId], [](const auto& subscription) { return !subscription->TargetId; });
}
