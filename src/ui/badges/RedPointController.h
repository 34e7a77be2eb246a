#pragma once

#include <list>
#include <memory>

#include "engine/core/Names.h"
#include "engine/tween/Tween.h"
#include "foundation/events/PubSubManager.h"

inline namespace TovikGame {
namespace RedPoint {

enum class Key {
    Not,
    Shop = 1000,
    Build,
    Activity,
    SystemUnlock,
    Build_DailyReward,
    Build_DailyReward_Item,
    SystemUnlock_Pig,
    Pass_Btn,
    Puzzle_Btn,
    WeeklyTask_Btn,
    WeeklyTask_Btn2,
    Race_Btn,
    Shop_Item,
    Shop_FreeDiamond,
    Shop_FreeCoin,
    Activity_Challenge,
    Activity_Challenge_Num,
    Activity_Challenge_Reward,
    Turntable_Btn,
    UnlimitSupplyBtn,
};

/// The payload of "RedPoint_Set".
struct Event {
    Key key = Key::Not;
    bool has = false;
    int id = 0;  ///< which of several, such as a shop row
};

/// A badge that is on, or an ancestor of one that is or was. Nodes are shared, so that one handed out stays valid,
/// and current, after it is unset.
struct Data {
    Key key = Key::Not;
    int id = 0;
    std::list<std::shared_ptr<Data>> children;

    int GetCount() const { return static_cast<int>(children.size()); }
};

}  // namespace RedPoint

/// The tree of badges. A second after the last setting it publishes "RedPoint_Update", on which the widgets refresh.
class RedPointController : public Singleton<RedPointController> {
public:
    using Key = RedPoint::Key;

    void init();

    void SetPoint(Key key, bool has, int id = 0);
    /// The live node; null while the badge is off. A root's id is not compared.
    std::shared_ptr<const RedPoint::Data> GetItem(Key key, int id = 0);
    /// Root first.
    static std::vector<Key> GetPath(Key key);
    static Key GetParent(Key key);
    static bool HasChildren(Key key);
    void UpdatBadge();

private:
    void onRedPoint_Set(const RedPoint::Event& event);
    /// The live node of an Event's badge, as a shared_ptr<const Data>; nothing while it is off.
    Payload onRedPoint_Get(const Payload& event);
    /// The list that holds or would hold a key's badges. Null when an ancestor is missing and not to be made.
    std::list<std::shared_ptr<RedPoint::Data>>* SiblingsOf(Key key, bool makeAncestors);

    std::list<std::shared_ptr<RedPoint::Data>> pointList;
    Tween sTimer;
};

}  // namespace TovikGame

template <>
inline constexpr int kFirstEnumValue<RedPoint::Key> = 1000;
