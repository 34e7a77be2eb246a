/*
 * Draws one house from its save entry and keeps it in step with payments. GameInit comes first,
 * since it gathers the areas and sets the entry that the other methods read. Redraw then sorts the
 * steps into built, next and locked, and runs again after a won level. A payment goes through
 * UpdateProgress, which moves the fill and, once the step is fully paid, reveals the next one and
 * celebrates.
 */
#include "home/scene/BuildHomeItem.h"

#include "foundation/events/PubSubManager.h"
#include "gameplay/startup/GameManager.h"
#include "home/decoration/BuildHomeController.h"

REGISTER_COMPONENT(BuildHomeItem);

namespace {

BuildTable& Table() { return BuildHomeController::instance().Table(); }

}  // namespace

void BuildHomeItem::OnEnable() {
    Bus().Register(EventId_Game_LevelWinEnd, this, [this] { Redraw(); });
}

void BuildHomeItem::OnDisable() { Bus().unRegister(EventId_Game_LevelWinEnd, this); }

void BuildHomeItem::InitComponent() {
    // Gathers once even if GameInit is called again; a second pass would switch off animators that
    // built steps have already started.
    if (isInitComponent) return;
    isInitComponent = true;
    _buildHomeAreas = node->GetAllInChildren<BuildHomeArea>(true);
    RoleTran = node->Find("role");
    BG = node->Find("bg");
    if (BG) BG->SetLocalScale(1);
    upgradeBtnTran = node->Find("upgradeBtnTran");
    // The house's own node is the fill space, so cuts are measured in its units.
    for (const Ref<BuildHomeArea>& area : _buildHomeAreas) area->Init(node);
}

void BuildHomeItem::GameInit(::BuildHomeDataProess& entry) {
    InitComponent();
    BuildHomeDataProess = &entry;
    Redraw();
}

void BuildHomeItem::Redraw() {
    // The win event can arrive before GameInit has set an entry.
    if (!BuildHomeDataProess) return;
    const int group = Group();
    const bool open = BuildHomeController::instance().IsUnlockByGroup(group);
    if (open && GameManager::IsSystemUnlock(SystemUnlockType::Build, false)) {
        RestoreOriginalColors();
    } else {
        SetColorToBlack();
    }
    bool nextShown = false;
    // With BuildId 2 and last step 5, steps 0 to 2 are built, 3 is shown as next, and 4 and 5 are
    // locked. If the group is not open, 3 is locked too.
    for (int step = 0; step <= Table().LastStep(group); ++step) {
        if (step <= BuildHomeDataProess->BuildId) {
            Unlock(step, false);
        } else if (open && !nextShown) {
            nextShown = true;
            ShowNext(true, -1);
        } else {
            Lock(step, true);
        }
    }
}

Ref<BuildHomeArea> BuildHomeItem::AreaOf(int step) const {
    const Checked<Game_BuildCfg> row = Table().GetStep(Group(), step);
    if (!row) return nullptr;
    for (const Ref<BuildHomeArea>& area : _buildHomeAreas) {
        // Rows and areas meet only by name, so renaming a node without its ParentName leaves that
        // step undrawn.
        if (area && area->node->name == row->ParentName) return area;
    }
    return nullptr;
}

float BuildHomeItem::PaidShare(int step) const {
    const Checked<Game_BuildCfg> row = Table().GetStep(Group(), step);
    // A step without a cost counts as unpaid, which also avoids a division by zero; 30 paid of 120
    // gives 0.25.
    if (!row || row->enableCost <= 0) return 0;
    return static_cast<float>(PaidInto(*BuildHomeDataProess, step)) / static_cast<float>(row->enableCost);
}

void BuildHomeItem::Unlock(int step, bool isInit) {
    // Step 0 alone leaves a darkened house dark; a later built step brings the colours back, even
    // right after Redraw darkened it.
    if (step > 0) RestoreOriginalColors();
    const Ref<BuildHomeArea> area = AreaOf(step);
    if (!area) return;
    area->PlayAnim();
    area->IEAnimateUnlock(isInit);
    // The flag acts on both calls: false shows the pieces at once and lets the fill glide, true
    // pops them in with the fill already set.
    area->SetTotalFragmentProgress(1, isInit);
}

void BuildHomeItem::Lock(int step, bool isInit) {
    const Ref<BuildHomeArea> area = AreaOf(step);
    if (!area) return;
    area->Lock();
    area->SetTotalFragmentProgress(0, isInit);
}

void BuildHomeItem::ShowNext(bool isInit, int buildId) {
    if (!BuildHomeDataProess) return;
    const int step = buildId == -1 ? BuildHomeDataProess->BuildId + 1 : buildId;
    const Ref<BuildHomeArea> area = AreaOf(step);
    // A step already on show is left alone, so a repeated redraw does not restart its reveal.
    if (!area || area->IsOnShow) return;
    area->IsOnShow = true;
    area->IEAnimateShowNext(isInit);
    area->SetTotalFragmentProgress(PaidShare(step), isInit);
}

void BuildHomeItem::TriggerBounce(int build) {
    if (const Ref<BuildHomeArea> area = AreaOf(build)) {
        for (const Ref<BuildHomeFragment>& piece : area->buildObjAndTXs) piece->TriggerBounce();
    }
}

void BuildHomeItem::UpdateProgress(int build) { Run(AfterPayment(build)); }

Task BuildHomeItem::AfterPayment(int build) {
    const Ref<BuildHomeArea> area = AreaOf(build);
    const Checked<Game_BuildCfg> row = Table().GetStep(Group(), build);
    if (!area || !row || row->enableCost <= 0) co_return;
    const float progress =
        static_cast<float>(PaidInto(*BuildHomeDataProess, build)) / static_cast<float>(row->enableCost);
    area->SetTotalFragmentProgress(progress, false);
    // With a cost of 120, a total of 60 moves the fill to 0.5 and ends here; only a total of 120
    // or more goes on.
    if (progress < 1) co_return;
    // The next step appears before the jump is waited for, and the last step has none to reveal.
    if (build < Table().LastStep(Group())) ShowNext(false, build + 1);
    co_await area->PlayJumpEffect();
    area->PlayAnim();
    area->PlayEffect();
}

void BuildHomeItem::ShowOrHideredPoint(bool show) const {
    if (redPoint) redPoint->SetActive(show);
}
