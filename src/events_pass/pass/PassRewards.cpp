// The pass's points, its level-up, claims, purchases, bank and introduction.
#include <algorithm>
#include <map>
#include <memory>

#include "events_pass/pass/PassController.h"
#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

namespace {

/// The reward display's chests: a claim from the tracks, and the bank's payout.
constexpr int kClaimBox = 3, kBankBox = 5;
constexpr const char* kScene = "Pass";
/// Real seconds that the introduction waits for a page to open.
constexpr float kPageOpenSeconds = 10;

}  // namespace

void PassController::AddStagingProgress(int rate) {
    PassData& data = passData();
    if (data.PassState == PassState::Activated) {
        data.StagingProgress() += rate;
        OnStatshProgressChange();
    }
    data.BankProgress() += rate;
    data.SaveData();
}

// Each step takes its points off the stored counter in the save that records the step, so that quitting halfway
// neither loses nor repeats a level.
Task PassController::CostStagintProgress(IPassLevelUpView* page) {
    if (isLevelingUp) co_return;
    isLevelingUp = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isLevelingUp};

    page->OnAnimPlay(true);
    PassData& data = passData();
    const int theme = data.Theme;
    int level = data.Level;
    // A cycle that ends while the page plays stops the spending; the points wait for the theme's next cycle.
    const auto sameCycle = [&] { return data.Theme == theme && data.PassState == PassState::Activated; };
    while (sameCycle() && data.StagingProgressDic[theme] > 0) {
        int& staged = data.StagingProgressDic[theme];
        const auto row = Table().GetCfgByThemIdAndLevel(theme, level);
        if (!row) break;
        PassProgress& progress = GetProgressByStep(theme, level);
        const int need = row->Rate - progress.RateProgress;
        const int highest = Table().GetMaxLevelByTheme(theme);
        if (level >= highest && progress.RateProgress >= row->Rate) {
            progress.RateProgress = row->Rate;
            progress.IsFinish = true;
            staged = 0;
            data.SaveData();
            // The mask and the home button's bar are told here, and once more as the spending ends below.
            page->OnAnimPlay(false);
            OnRealProgressChange();
            LogManager::LogWarning("当前等级已经是最大等级，退出循环");
            break;
        }
        if (staged < need) {
            co_await page->PlayAddProgressAnim(progress, staged);
            if (!sameCycle()) break;
            GetProgressByStep(theme, level).RateProgress += std::exchange(data.StagingProgressDic[theme], 0);
            data.SaveData();
            LogManager::LogWarning("升不满");
            break;
        }
        co_await page->PlayAddProgressAnim(progress, need);
        co_await page->PlayUpgrateAnim(data.Level, highest);
        if (!sameCycle()) break;
        PassProgress& filled = GetProgressByStep(theme, level);
        filled.IsFinish = true;
        filled.RateProgress = row->Rate;
        data.StagingProgressDic[theme] -= need;
        if (level < highest) ++level;
        data.Level = level;
        Bus().Publish(EventID_Pass_Upgrate, data.Level);
        LogManager::LogWarning(fmt::format("升级了当前等级是{}", data.Level));
        data.SaveData();
        GameTrackEvent::TrackEvent("Passport", {{"rank_num", data.Level}});
        co_await page->ScrollDownOrUp();
        LogManager::LogWarning("直接给我升满");
    }
    data.StagingProgressDic[theme] = std::max(0, data.StagingProgressDic[theme]);
    page->OnAnimPlay(false);
    OnRealProgressChange();
}

// The rewards count as claimed in the save that grants them, so a claim is never paid twice.
void PassController::GetAllReward(Action cb, bool isN) {
    std::map<int, int> sums;
    std::vector<int> order;
    for (PassProgress* progress : GetAllProgressByTheme()) {
        if (!progress->IsFinish || (isN ? progress->IsNGetReward : progress->IsHGetReward)) continue;
        const auto row = GetConfigByProgress(*progress);
        if (!row) continue;
        const auto& ids = isN ? row->NRewardType : row->GRewardType;
        const auto& amounts = isN ? row->NRewardAmount : row->GRewardAmount;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!sums.contains(ids[i])) order.push_back(ids[i]);
            sums[ids[i]] += amounts[i];
        }
        MarkGetReward(isN, *progress);
        GameTrackEvent::TrackEvent(
            "Pass_reward_claim",
            {{"pass_level", progress->Level}, {"pass_type", isN ? 0 : 1}, {"pass_id", progress->ThemId}});
    }
    if (sums.empty()) return;
    RewardHelper::Rewards entries;
    for (const int id : order) entries.push_back({.id = id, .count = sums[id]});
    const auto closed = [cb = std::move(cb)] {
        if (cb) cb();
        Bus().Publish(EventID_Pass_GetAllReward);
    };
    RewardHelper::OnReward(entries, nullptr, closed, kClaimBox, kScene);
}

void PassController::MarkGetReward(bool isN, PassProgress& progress) {
    (isN ? progress.IsNGetReward : progress.IsHGetReward) = true;
    passData().SaveData();
}

bool PassController::IsHasNotBuyPass() const { return !passData().IsBuyPass && !passData().IsBuyHeightPass; }

bool PassController::IsByPassAndActivatePass() const {
    return GetCurrentPassState() == PassState::Activated && passData().IsBuyPass;
}

bool PassController::IsByPassHeightAndActivatePass() const {
    return GetCurrentPassState() == PassState::Activated && (passData().IsBuyHeightPass || passData().IsBuyUpgratePass);
}

bool PassController::IsBuyUpgratePass() const {
    return GetCurrentPassState() == PassState::Activated && passData().IsBuyUpgratePass;
}

void PassController::MarkBuyPass() {
    passData().IsBuyPass = true;
    OnBuyPass();
    passData().SaveData();
}

void PassController::MarkBuyHeightPass() {
    passData().IsBuyHeightPass = true;
    OnBuyPass();
    passData().SaveData();
}

void PassController::MarkBuyUpgratePass() {
    passData().IsBuyUpgratePass = true;
    OnBuyPass();
    passData().SaveData();
}

void PassController::CheckBuyPass(const Payload& parm) {
    if (!parm.Is<Checked<const Game_ShopCfg>>()) return;
    switch (parm.As<Checked<const Game_ShopCfg>>()->id) {
        case kBasicPassShopId: return MarkBuyPass();
        case kHighPassShopId: return MarkBuyHeightPass();
        case kUpgradePassShopId: return MarkBuyUpgratePass();
        default: return;
    }
}

// During the pause the current theme is already the next one, while the bank that the player watched filling is
// the one of the theme that has just ended.
int PassController::BankTheme() const {
    const std::vector<int>& themes = Table().GetAllThemes();
    const auto at = std::ranges::find(themes, PassTheme());
    if (GetCurrentPassState() != PassState::InBooking || at == themes.end()) return PassTheme();
    return themes[(at - themes.begin() + themes.size() - 1) % themes.size()];
}

int& PassController::Bank() const { return passData().BankDic[BankTheme()]; }

std::pair<int, int> PassController::BankRule() {
    const auto row = ConfigData::game_global->GetById(1);
    return {std::max(1, row->d1.at(0)), row->d1.at(1)};
}

int PassController::GetBankCoin() const {
    const auto [unit, payout] = BankRule();
    return Bank() / unit * payout;
}

float PassController::GetBankProgress() const {
    const auto [unit, payout] = BankRule();
    return static_cast<float>(Bank() % unit) / static_cast<float>(unit);
}

std::string PassController::GetBankProgressText() const {
    const auto [unit, payout] = BankRule();
    return fmt::format("{}/{}", Bank() % unit, unit);
}

// The payout is what the bank row shows: every whole unit counts, the first one included.
Task PassController::CheckBankReward() {
    const PassData& data = passData();
    const bool bought = data.IsBuyPass || data.IsBuyHeightPass || data.IsBuyUpgratePass;
    if (data.PassState != PassState::InBooking || !bought || Bank() < BankRule().first) co_return;
    const RewardHelper::Rewards entries{{.id = static_cast<int>(ItemId::UniversalCard), .count = GetBankCoin()}};
    Bank() = 0;
    passData().SaveData();
    const auto closed = std::make_shared<bool>(false);
    RewardHelper::OnReward(entries, nullptr, [closed] { *closed = true; }, kBankBox, kScene);
    co_await Until([closed] { return *closed; });
}

Task PassController::ProcedureShopPassTips() {
    if (GetCurrentPassState() != PassState::Activated || passData().IsShowTips) co_return;
    for (const char* page : {UIConfig::UIPassPage, UIConfig::UIPassTipsPage}) {
        const auto opened = std::make_shared<bool>(false);
        Pages().PushView(page, {}, [opened] { *opened = true; });
        // A page that fails to load never calls back; the home page must not wait for it for ever.
        if (!co_await Until([opened] { return *opened; }, kPageOpenSeconds)) co_return;
    }
    passData().IsShowTips = true;
    passData().SaveData();
    co_await Until([] { return !Pages().IsShowView(UIConfig::UIPassPage); });
}
