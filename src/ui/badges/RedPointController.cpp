/*
 * Keeps the badges that are on as a tree of nodes, changed by RedPoint_Set events and read through
 * RedPoint_Get calls. The fixed Tree says which key belongs under which, while pointList holds the
 * live nodes from the roots down. Both setting and reading go through SiblingsOf to find the list
 * where a key's nodes live, and each set ends by scheduling one RedPoint_Update.
 */
#include "ui/badges/RedPointController.h"

#include "engine/core/Json.h"
#include "foundation/core/Logging.h"
#include "foundation/events/CallSubManager.h"

namespace {

using RedPoint::Data;
using RedPoint::Event;
using RedPoint::Key;
using enum RedPoint::Key;

// A key should stand under one parent only, since GetParent answers with the first that lists it.
const std::vector<std::pair<Key, std::vector<Key>>> Tree{
    {Shop, {Shop_Item, Shop_FreeCoin, Shop_FreeDiamond}},
    {Build,
     {Build_DailyReward, Pass_Btn, WeeklyTask_Btn, WeeklyTask_Btn2, Race_Btn, Puzzle_Btn, Turntable_Btn,
      UnlimitSupplyBtn}},
    {Build_DailyReward, {Build_DailyReward_Item}},
    {Activity, {Activity_Challenge}},
    {Activity_Challenge, {Activity_Challenge_Num, Activity_Challenge_Reward}},
    {SystemUnlock, {SystemUnlock_Pig}},
};

}  // namespace

void RedPointController::init() {
    LogManager::Log("[RedPointController][init]");
    Bus().Register(RedPoint_Set, this, [this](const Payload& event) { onRedPoint_Set(event.As<Event>()); });
    // Nothing is added this way yet; the subscription keeps the event's place.
    Bus().Register(RedPoint_Add, this, [] {});
    CallSubManager::instance().Register(RedPoint_Get, [this](const Payload& event) { return onRedPoint_Get(event); });
}

// The payload is empty when no such node exists.
Payload RedPointController::onRedPoint_Get(const Payload& event) {
    std::shared_ptr<const Data> item = GetItem(event.As<Event>().key, event.As<Event>().id);
    return item ? Payload(std::move(item)) : Payload();
}

void RedPointController::onRedPoint_Set(const Event& event) {
    LogManager::Log("[RedPoint]onRedPoint_Set" +
                    WriteJson({{"key", event.key}, {"has", event.has}, {"id", event.id}}, true));
    SetPoint(event.key, event.has, event.id);
}

// A root and a key that Tree does not mention both give Not, so both are treated as top-level.
Key RedPointController::GetParent(Key key) {
    for (const auto& [parent, children] : Tree) {
        if (std::ranges::count(children, key) > 0) return parent;
    }
    return Not;
}

bool RedPointController::HasChildren(Key key) {
    return std::ranges::any_of(Tree, [key](const auto& entry) { return entry.first == key; });
}

// Activity_Challenge_Num gives Activity, Activity_Challenge, Activity_Challenge_Num, the root
// first.
std::vector<Key> RedPointController::GetPath(Key key) {
    std::vector<Key> path{key};
    while (GetParent(path.front()) != Not) path.insert(path.begin(), GetParent(path.front()));
    return path;
}

// Climbs to the root and comes back down one level per call. For Activity_Challenge_Num it finds
// or makes Activity in pointList, then Activity_Challenge below it, and returns the latter's
// children. Without makeAncestors the first missing ancestor gives null.
std::list<std::shared_ptr<Data>>* RedPointController::SiblingsOf(Key key, bool makeAncestors) {
    const Key parent = GetParent(key);
    if (parent == Not) return &pointList;
    std::list<std::shared_ptr<Data>>* above = SiblingsOf(parent, makeAncestors);
    if (!above) return nullptr;
    const auto found = std::ranges::find_if(*above, [parent](const auto& node) { return node->key == parent; });
    if (found != above->end()) return &(*found)->children;
    return makeAncestors ? &above->emplace_back(std::make_shared<Data>(Data{parent}))->children : nullptr;
}

std::shared_ptr<const Data> RedPointController::GetItem(Key key, int id) {
    const std::list<std::shared_ptr<Data>>* siblings = SiblingsOf(key, false);
    if (!siblings) return nullptr;
    for (const std::shared_ptr<Data>& node : *siblings) {
        // Roots are made by SiblingsOf without an id, so at the top level the key alone decides.
        if (node->key == key && (node->id == id || siblings == &pointList)) return node;
    }
    return nullptr;
}

void RedPointController::SetPoint(Key key, bool has, int id) {
    // A root shows through its children, and is never set by itself.
    const std::shared_ptr<const Data> existing = GetItem(key, id);
    // The check for an existing node keeps a repeated set from adding a second one.
    if (GetParent(key) != Not && has && !existing)
        SiblingsOf(key, true)->push_back(std::make_shared<Data>(Data{key, id}));
    // Only this node goes, along with whatever hangs below it; its ancestors stay, even with no
    // children left.
    if (GetParent(key) != Not && !has && existing)
        SiblingsOf(key, false)->remove_if([&existing](const auto& node) { return node == existing; });
    UpdatBadge();
}

void RedPointController::UpdatBadge() {
    // Restarting the timer merges a burst of changes: sets at 0, 0.3 and 0.6 s lead to one update
    // at about 1.6 s.
    sTimer.Kill();
    sTimer = Tweens::DelayedCall(this, 1, [] { Bus().Publish(RedPoint_Update); }).SetRealTime();
}
