/*
 * Keeps up to three houses on stage and decides which house each slot should hold. The array of
 * wanted groups drives it: a start, a jump or a step writes the groups there, then each house is
 * taken from the pool or loaded, and Place puts it in the slot that wants it at that moment. Loads
 * finish later, so the array must be right before one is asked for. Backdrops hang on a node of
 * their own and are switched along with their houses. Init must run first, as it finds the nodes
 * and sets the controller that the rest reads.
 */
#include "home/scene/BuildHomeManager.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "home/decoration/BuildHomeController.h"

REGISTER_COMPONENT(BuildHomeManager);

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHouseScale = 0.9f;

}  // namespace

void BuildHomeManager::Init(BuildHomeController& owner) {
    CoinPoint = node->Find("CoinPoint");
    Current = node->Find("Root/Current");
    Last = node->Find("Root/Last");
    Next = node->Find("Root/Next");
    Pool = node->Find("Pool");
    CoinPool = node->Find("CoinPool");
    Bgs = node->Find("Bgs");
    buildHomeController = &owner;
    InitHome();
}

void BuildHomeManager::ShowStage(bool shown) {
    // A level's camera draws every layer: with the home shut, its houses and backdrops must leave the scene too.
    if (Camera) Camera->node->SetActive(shown);
    // The parent of Current is Root, which holds all three anchors, so one switch hides every
    // house on the carousel.
    if (Current && Current->Parent()) Current->Parent()->SetActive(shown);
    if (Bgs) Bgs->SetActive(shown);
}

void BuildHomeManager::ShowHome() {
    ShowStage(true);
    isOnShow = true;
    // OnUpdate counts the idle time from here, so time spent with the home shut does not count
    // towards the swing.
    autoRotateStartTime = static_cast<float>(Time::Now());
    isAutoRotating = false;
}

void BuildHomeManager::CloseHome() {
    isOnShow = false;
    ShowStage(false);
}

void BuildHomeManager::InitHome() {
    // A second Init finds the nodes again but leaves the houses as they are.
    if (isInitHome) return;
    isInitHome = true;
    Refresh3ByCurrentGroud(buildHomeController->GetCurrentProssGroup());
}

Ref<BuildHomeItem>& BuildHomeManager::SlotItem(Slot slot) {
    return slot == kLast ? p_buildHomeItem : slot == kCurrent ? c_buildHomeItem : n_buildHomeItem;
}

Ref<Node> BuildHomeManager::Anchor(Slot slot) const { return slot == kLast ? Last : slot == kCurrent ? Current : Next; }

void BuildHomeManager::Refresh3ByCurrentGroud(BuildHomeDataProess& entry) {
    const int group = entry.Group;
    BuildTable& table = buildHomeController->Table();
    wanted[kCurrent] = group;
    // Group 0 stands for an empty slot. With house 4 shown and no house 5, the slots want 3, 4 and
    // 0.
    wanted[kLast] = table.HasHouse(group - 1) ? group - 1 : 0;
    wanted[kNext] = table.HasHouse(group + 1) ? group + 1 : 0;
    // The shown house is asked for first, ahead of its neighbours.
    for (const Slot slot : {kCurrent, kLast, kNext}) {
        if (wanted[slot] != 0) CreateOrLoadBHItem(wanted[slot], slot);
    }
}

void BuildHomeManager::CreateOrLoadBHItem(int group, Slot slot) {
    if (!Pool) return;
    for (const Ref<BuildHomeItem>& pooled : Pool->GetAllInChildren<BuildHomeItem>(true)) {
        if (pooled->Group() != group) continue;
        pooled->node->SetParent(Anchor(slot), false);
        pooled->node->SetLocalPosition({});
        pooled->node->SetActive(true);
        Place(pooled);
        return;
    }
    // A group already on its way is not loaded twice. The slot is not passed on, because Place
    // looks it up again when the house arrives.
    if (!loading.contains(group)) LoadBuildHomeItem(group);
}

void BuildHomeManager::LoadBuildHomeItem(int group) {
    BuildHomeDataProess& entry = buildHomeController->GetProgressByGroup(group);
    const Checked<Game_BuildCfg> row = buildHomeController->Table().GetStep(group, entry.BuildId);
    if (!row) {
        return LogManager::LogError(
            fmt::format("BuildHomeData: house {} at step {} has no row to load it by", group, entry.BuildId));
    }
    loading.insert(group);
    const Ref<BuildHomeManager> self = this;
    // The entry is captured by reference and used when the load ends, so the controller's progress
    // entries must stay where they are until then.
    ResLoader::LoadBuildHomeItem(row->TemplateName, [self, group, &entry](const std::shared_ptr<Template>& house) {
        if (!self) return;
        // The mark goes before the checks below, so a failed load can be tried again the next time
        // the house is wanted.
        self->loading.erase(group);
        if (!house) return LogManager::LogError("BuildHomeManager: no template for house " + std::to_string(group));
        const Ref<Node> copy = house->Instantiate(self->Pool);
        const Ref<BuildHomeItem> item = copy->Get<BuildHomeItem>();
        if (!item)
            return LogManager::LogError("BuildHomeManager: house " + std::to_string(group) + " has no BuildHomeItem");
        item->GameInit(entry);
        copy->SetLocalPosition({});
        copy->SetLocalScale(kHouseScale);
        // The backdrop leaves the house's node, so it neither slides nor scales with the house. In
        // return, Place, Slide and ToPool each have to switch it by hand.
        if (item->BG && self->Bgs) {
            item->BG->SetParent(self->Bgs, false);
            item->BG->SetLocalPosition({});
            item->BG->SetLocalRotation(kNoRotation);
            item->BG->SetActive(false);
        }
        self->BuildHomeItems.push_back(item);
        self->Place(item);
    });
}

// A house may arrive after the carousel has moved on, so it goes where it is wanted now, and never into two slots.
void BuildHomeManager::Place(const Ref<BuildHomeItem>& item) {
    for (const Slot slot : {kCurrent, kLast, kNext}) {
        if (wanted[slot] != item->Group()) continue;
        Ref<BuildHomeItem>& held = SlotItem(slot);
        // The house that held the slot goes to the pool first. ToPool also clears the slot, which
        // the next line fills.
        if (held && held != item) ToPool(held);
        held = item;
        if (item->node->Parent() != Anchor(slot)) item->node->SetParent(Anchor(slot), false);
        item->node->SetLocalPosition({});
        item->node->SetActive(true);
        if (item->BG) item->BG->SetActive(slot == kCurrent);
        return;
    }
    // ToPool empties the reference it is given, so it gets a copy here and the caller's stays
    // intact.
    Ref<BuildHomeItem> unwanted = item;
    ToPool(unwanted);
}

// Hides the house and clears the caller's reference. Passing a slot therefore empties that slot
// too; an empty one is left alone.
void BuildHomeManager::ToPool(Ref<BuildHomeItem>& item) {
    if (!item) return;
    item->node->SetParent(Pool, false);
    item->node->SetLocalPosition({});
    item->node->SetActive(false);
    if (item->BG) item->BG->SetActive(false);
    item = nullptr;
}

void BuildHomeManager::Slide(const Ref<BuildHomeItem>& item, Slot slot) {
    // Unlike the other moves between anchors, this one keeps the house where it stands in the
    // world, so the tween has a distance to cover.
    item->node->SetParent(Anchor(slot), true);
    if (item->BG) item->BG->SetActive(slot == kCurrent);
    Tweens::LocalMove(item->node, {}, kSlideSeconds);
}

// The house ahead moves to the middle, the middle one behind, and the one behind goes to the pool. The slot ahead
// stays empty until its house arrives, so that a second quick step finds nothing to move.
void BuildHomeManager::Step(Slot ahead) {
    const Slot behind = ahead == kNext ? kLast : kNext;
    if (!SlotItem(ahead) || !c_buildHomeItem) return;
    ToPool(SlotItem(behind));
    // The inner exchange empties the slot ahead and yields its house, which becomes the current
    // one; the outer yields the old current house for the slot behind. Stepping on from 3, 4, 5
    // pools 3 and leaves 4, 5 and an empty slot, with 6 wanted next.
    SlotItem(behind) = std::exchange(c_buildHomeItem, std::exchange(SlotItem(ahead), nullptr));
    Slide(SlotItem(behind), behind);
    Slide(c_buildHomeItem, kCurrent);
    const int group = c_buildHomeItem->Group();
    const int further = ahead == kNext ? group + 1 : group - 1;
    // All three wanted groups change before the new house is asked for, so a load that ends later
    // is judged by the new position.
    wanted[behind] = SlotItem(behind)->Group();
    wanted[kCurrent] = group;
    wanted[ahead] = buildHomeController->Table().HasHouse(further) ? further : 0;
    if (wanted[ahead] != 0) CreateOrLoadBHItem(wanted[ahead], ahead);
}

void BuildHomeManager::OnclickNext() {
    // Until the next house has arrived, a click neither slides nor raises the event.
    if (!n_buildHomeItem) return;
    Step(kNext);
    if (OnCilckNextEvent) OnCilckNextEvent();
}

void BuildHomeManager::OnclickLast() { Step(kLast); }

void BuildHomeManager::JumpByGroup(int group) {
    // Pooling comes first because the refresh searches only the pool. A jump from 4 to 5 then
    // reuses 4 and 5 if they were loaded, and at most 6 has to be fetched.
    for (const Slot slot : {kCurrent, kLast, kNext}) ToPool(SlotItem(slot));
    Refresh3ByCurrentGroud(buildHomeController->GetProgressByGroup(group));
    Bus().Publish(EventId_Home_Jump, group);
}

void BuildHomeManager::AddCoin(int count) const {
    ItemController::instance().AddItem(ItemId::Nutsert, count, "", "Purchase");
}

bool BuildHomeManager::IsCanUpgrade() const { return buildHomeController && buildHomeController->IsCanUpgrade(); }
bool BuildHomeManager::TestIsUpgradeAll() const { return buildHomeController && buildHomeController->IsUpgradeAll(); }

void BuildHomeManager::PlayEffect(int build) {
    if (!c_buildHomeItem) return;
    if (const Ref<BuildHomeArea> area = c_buildHomeItem->AreaOf(build)) {
        for (const Ref<BuildHomeFragment>& piece : area->buildObjAndTXs) piece->DoFill(area->FillEnd + 100, 0.5f);
        area->PlayEffect();
    }
}
