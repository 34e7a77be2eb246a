#include "events_pass/pass/PassController.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"

void PassController::Init() { passData(); }

PassData& PassController::passData() const { return Saved<PassData>(); }

bool PassController::IsCanActivatePass() const {
    const PassData& data = passData();
    if (data.PassState == PassState::InBooking) return TimerUtil::GetServerDateTime() >= data.BookPassStartTime;
    return data.PassState == PassState::None && GameManager::IsSystemUnlock(SystemUnlockType::Pass);
}

void PassController::ActivatePassEvent() {
    PassData& data = passData();
    if (data.PassState == PassState::Activated) return LogManager::Log("通行证已激活");
    data.PassStartTime = TimerUtil::GetServerDateTime();
    data.BookPassStartTime = kMinDateTime;
    data.Level = 0;
    data.StagingProgress() = 0;
    std::vector<std::string> claimed;
    for (const auto& [key, step] : data.ProgressDic) {
        if (step.ThemId == data.Theme) claimed.push_back(key);
    }
    for (const std::string& key : claimed) data.ProgressDic.erase(key);
    data.PassState = PassState::Activated;
    data.SaveData();
}

void PassController::AddStagingProgress(int n) {
    PassData& data = passData();
    if (data.PassState == PassState::Activated) data.StagingProgress() += n;
    data.BankProgress() += n;
    data.SaveData();
}
