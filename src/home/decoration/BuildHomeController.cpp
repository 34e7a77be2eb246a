/*
 * Keeps a saved entry for each house and works out from it, with the step table, which house is
 * current, which are unlocked and what the next step costs. Init must run first, because it binds
 * the saved data that the other methods read. An entry's BuildId is the last completed step, so
 * the step being paid is BuildId + 1. The order of the saved entries is the order in which houses
 * open. The scene arrives later: ShowHome starts its load once, and until a house stands in it,
 * queries of the shown house give null, 0 or false.
 */
#include "home/decoration/BuildHomeController.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/saves/DataSaveManager.h"
#include "home/scene/BuildHomeManager.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr const char* kNoNextStep = "没有下一级配置";

}  // namespace

int PaidInto(const BuildHomeDataProess& entry, int step) {
    return std::atoi(entry.BuildIdCostMoneyDic.ValueOr(step, "0").c_str());
}

void BuildHomeController::Init() {
    FerolinLogger::Log("[BuildHomeController][init]");
    BuildHomeData = &Saved<::BuildHomeData>();
    table.InitStruct();
    // Called for its side effect: a house without an entry gets one at the end of the list, so
    // houses new to the table open after those already saved.
    for (const int group : table.Groups()) GetProgressByGroup(group);
    for (BuildHomeDataProess& entry : BuildHomeData->_buildHomeDataProesses) StandOnAStepOfTheTable(entry);
    Run(WaitForScene());
}

// An update may take steps away from a house: a house saved at a step that is gone would never load, and the houses
// after it would never open. It goes on at its last step instead, finished, and keeps every payment on record. A
// step below the first is no progress at all.
void BuildHomeController::StandOnAStepOfTheTable(BuildHomeDataProess& entry) {
    // HasHouse looks for the row of step 0, so a house without that row is left as it was saved.
    // With steps 0 to 5 in the table, an entry saved at 7 goes to 5 and counts as finished, while
    // one at -1 goes to 0 and keeps its isComplete.
    if (!table.HasHouse(entry.Group) || table.GetStep(entry.Group, entry.BuildId)) return;
    const int saved = entry.BuildId;
    entry.BuildId = saved < 0 ? 0 : table.LastStep(entry.Group);
    if (saved > 0) entry.isComplete = 1;
    LogManager::LogError(
        fmt::format("BuildHomeData: house {} is saved at step {}, which its table does not hold; it "
                    "goes on at step {}",
                    entry.Group, saved, entry.BuildId));
}

Task BuildHomeController::WaitForScene() {
    co_await Until([this] { return LoadFinish(); });
    _buildHomeManager->Init(*this);
}

void BuildHomeController::ShowHome() {
    if (!IsloadManager) {
        // Set before the load starts, so that a second call during the load does not start
        // another; with no manager yet, such a call does nothing.
        IsloadManager = true;
        Run(LoadScene());
    } else if (_buildHomeManager) {
        _buildHomeManager->ShowHome();
    }
}

Task BuildHomeController::LoadScene() {
    Pages().OpenLoadingScene();
    ResLoader::LoadBuildHomeMgr([this](const std::shared_ptr<Template>& scene) {
        if (!scene) return LogManager::LogError("BuildHomeManager: the house scene did not load");
        const Ref<Node> root = scene->Instantiate();
        root->KeepAcrossScenes();
        _buildHomeManager = root->Get<::BuildHomeManager>();
        _buildHomeManager->Init(*this);
        _buildHomeManager->ShowHome();
    });
    // The loading page stays up until a house stands in the current slot, not merely until the
    // scene's root exists.
    co_await Until([this] { return LoadFinish(); });
    Pages().CloseLoadingScene();
}

void BuildHomeController::CloseHome() {
    if (_buildHomeManager) _buildHomeManager->CloseHome();
}

bool BuildHomeController::LoadFinish() const { return _buildHomeManager && _buildHomeManager->c_buildHomeItem; }

// May be called before the scene is up: the colours are restored once a house is there.
void BuildHomeController::UnlockBuildSystem() {
    Run([this]() -> Task {
        co_await Until([this] { return LoadFinish(); });
        currentHomeItem()->RestoreOriginalColors();
    });
}

Ref<BuildHomeItem> BuildHomeController::currentHomeItem() const {
    return _buildHomeManager ? _buildHomeManager->c_buildHomeItem : nullptr;
}

// The pointer must lead into the saved list itself, not to a copy: IsCanUpgrade and
// JumpCurrentProssGroup compare its address with those of the entries.
BuildHomeDataProess* BuildHomeController::Shown() const {
    const Ref<BuildHomeItem> item = currentHomeItem();
    return item ? item->BuildHomeDataProess : nullptr;
}

bool BuildHomeController::IsCanUpgrade() {
    const BuildHomeDataProess* shown = Shown();
    if (!shown || shown->BuildId >= table.LastStep(shown->Group) || shown->isComplete == 1) return false;
    // Every house ahead of the shown one must be finished. With the first finished and the second
    // not, the second passes at the address test, while the third fails when the walk meets the
    // second.
    for (const BuildHomeDataProess& entry : BuildHomeData->_buildHomeDataProesses) {
        if (&entry == shown) return true;
        if (entry.isComplete == 0) return false;
    }
    return true;
}

Checked<Game_BuildCfg> BuildHomeController::NextRow() {
    const BuildHomeDataProess* shown = Shown();
    const Checked<Game_BuildCfg> next = shown ? table.GetStep(shown->Group, shown->BuildId + 1) : nullptr;
    if (!next) LogManager::Log(kNoNextStep);
    return next;
}

int BuildHomeController::GetCurrentHomeUpgradNeedCost() {
    const BuildHomeDataProess* shown = Shown();
    if (!shown) return 0;
    // Asks the table directly, not through NextRow, so a finished house gives 0 without a log.
    // With a cost of 100 and 30 already paid, the result is 70.
    const Checked<Game_BuildCfg> next = table.GetStep(shown->Group, shown->BuildId + 1);
    return next ? next->enableCost - shown->CostMoney : 0;
}

Ref<BuildHomeArea> BuildHomeController::GetOnUpgradeBildHomeArea() {
    const Checked<Game_BuildCfg> next = NextRow();
    return next ? currentHomeItem()->AreaOf(next->buildId) : nullptr;
}

Ref<Camera> BuildHomeController::GetCamera() const { return _buildHomeManager ? _buildHomeManager->Camera : nullptr; }

Checked<Game_BuildCfg> BuildHomeController::GetCrueentCfg() {
    const BuildHomeDataProess* shown = Shown();
    return shown ? table.GetStep(shown->Group, shown->BuildId) : nullptr;
}

Checked<Game_BuildCfg> BuildHomeController::GetCrueentRewardCfg() {
    const BuildHomeDataProess* shown = Shown();
    return shown ? table.LastRow(shown->Group) : nullptr;
}

// Looks at one house only, that of the row with the largest id. This stands for the whole game
// because that row must belong to the last house.
bool BuildHomeController::IsUpgradeAll() {
    const Checked<Game_BuildCfg> last = table.LargestIdRow();
    return last && IsUpgradeMax(last->group);
}

bool BuildHomeController::IsUpgradeMax(int group) {
    const Checked<Game_BuildCfg> last = table.LastRow(group);
    const BuildHomeDataProess& entry = GetProgressByGroup(group);
    // Judges by the payment on record, not by isComplete. The contains test matters for a last
    // step that costs 0: without it, a step never paid would read as 0 >= 0 and count as done.
    return last && entry.BuildIdCostMoneyDic.contains(last->buildId) &&
           PaidInto(entry, last->buildId) >= last->enableCost;
}

// The first unfinished house in list order, or the last entry when all are finished. An empty list
// first gets an entry for the table's first house, or for group 0 when the table is empty too.
BuildHomeDataProess& BuildHomeController::GetCurrentProssGroup() {
    auto& entries = BuildHomeData->_buildHomeDataProesses;
    if (entries.empty()) {
        const auto& rows = ConfigData::game_build->GetAllNoSort();
        return GetProgressByGroup(rows.empty() ? 0 : rows.front()->group);
    }
    for (BuildHomeDataProess& entry : entries) {
        if (entry.isComplete == 0) return entry;
    }
    return entries.back();
}

// Never fails: an unknown group gets a new entry at the end, so even a mere query can lengthen the
// list. Nothing is saved here.
BuildHomeDataProess& BuildHomeController::GetProgressByGroup(int group) {
    auto& entries = BuildHomeData->_buildHomeDataProesses;
    for (BuildHomeDataProess& entry : entries) {
        if (entry.Group == group) return entry;
    }
    return entries.emplace_back(BuildHomeDataProess{.Group = group});
}

bool BuildHomeController::IsUnlockByGroup(int group) {
    // The lookup comes before the walk because it may append the very entry that the walk has to
    // reach.
    const BuildHomeDataProess& house = GetProgressByGroup(group);
    for (const BuildHomeDataProess& entry : BuildHomeData->_buildHomeDataProesses) {
        if (&entry == &house) return true;
        if (entry.isComplete == 0) return false;
    }
    return true;
}

void BuildHomeController::OnclickNext() {
    if (_buildHomeManager) _buildHomeManager->OnclickNext();
}
void BuildHomeController::OnclickLast() {
    if (_buildHomeManager) _buildHomeManager->OnclickLast();
}
bool BuildHomeController::CheckNext() const { return _buildHomeManager && _buildHomeManager->CheckNext(); }
bool BuildHomeController::CheckLast() const { return _buildHomeManager && _buildHomeManager->CheckLast(); }

void BuildHomeController::JumpCurrentProssGroup() {
    const BuildHomeDataProess& current = GetCurrentProssGroup();
    // Compares addresses, so no jump is made when the current house is already the shown one.
    if (_buildHomeManager && &current != Shown()) _buildHomeManager->JumpByGroup(current.Group);
}
