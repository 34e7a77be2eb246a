/*
 * Keeps one command per unfinished step and runs at most one at a time. ShowGuide starts a
 * command, a repeating timer ticks it until it sets IsFinish, and End then records and tears it
 * down. A finished step is announced, which lets the next one in a sequence start; a step cut off
 * by a level event goes through the same End without the announcement.
 */
#include "ingame/tutorial/GuideController.h"

#include "engine/core/Names.h"
#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/time/TimerManager.h"
#include "ingame/tutorial/GuideLevelTrigger.h"
#include "ingame/tutorial/GuideSteps.h"

namespace {

constexpr const char* kTag = "Guide";

// The enum's number, as text, is the key in the save: value 3 is stored as "3". Renumbering the
// enum would make old saves mark the wrong steps as done.
std::string KeyOf(GuideType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void GuideController::Init() {
    for (const char* event : {EventId_Guide_Exit, EventId_Game_LevelStart, EventId_Game_LevelNext,
                              EventId_Game_LevelRestart, EventId_Game_LevelExit, EventId_Game_LevelRevive}) {
        Bus().Register(event, this, [this] { ExitAndSaveGuide(); });
    }
    // Must precede the commands: without the save, IsCompleteGuide answers false and finished
    // steps would be added again.
    playerSaveData = &Saved<PlayerSaveData>();
    AddGuideCommand(GuideType::Step1, std::make_shared<GuideCommondStep1>());
    AddGuideCommand(GuideType::Step2, std::make_shared<GuideCommondStep2>());
    AddGuideCommand(GuideType::Step3, std::make_shared<GuideCommondStep3>());
    AddGuideCommand(GuideType::AdCard, std::make_shared<GuideCommondAdCard>());
    AddGuideCommand(GuideType::BHStep1, std::make_shared<GuideCommondBHStep1>());
    AddGuideCommand(GuideType::BHStep2, std::make_shared<GuideCommondBHStep2>());
    AddGuideCommand(GuideType::BHStep3, std::make_shared<GuideCommondBHStep3>());
    AddGuideCommand(GuideType::BHStep4, std::make_shared<GuideCommondBHStep4>());
    TimerManager::instance().Register(interval, this, &GuideController::Tick, true);
    GuideLevelTrigger::Place();
}

void GuideController::AddGuideCommand(GuideType type, std::shared_ptr<GuideCommand> cmd) {
    // A step already done gets no entry, so a later ShowGuide for it only logs a warning.
    if (!IsCompleteGuide(type)) guideCommandDic[type] = std::move(cmd);
}

bool GuideController::IsCompleteGuide(GuideType type) const {
    return playerSaveData && playerSaveData->guideDic.contains(KeyOf(type));
}

void GuideController::ShowGuide(GuideType type) {
    if (IsGuiding || guideCommand) {
        return FerolinLogger::LogWarning(
            kTag, "引导进行中。。。" + (guideCommand ? EnumName(guideCommand->GuideType()) : std::string("空..")));
    }
    const auto found = guideCommandDic.find(type);
    if (found == guideCommandDic.end()) {
        return FerolinLogger::LogWarning(kTag, "不存在引导指令。。。" + EnumName(type));
    }
    guideCommand = found->second;
    guideCommand->Exec();
    Type = type;
    IsGuiding = true;
    Bus().Publish(EventId_Guide_Start, type);
}

void GuideController::Tick() {
    if (!guideCommand) return;
    if (guideCommand->IsFinish) return Finish();
    // Passes the nominal interval, not a measured time.
    guideCommand->Update(interval);
}

void GuideController::Finish() {
    const GuideType type = End("完成{}引导。。。");
    // Published after End has cleared the running step, since a subscriber may call ShowGuide at
    // once, and that call would be dropped while a step still ran.
    Bus().Publish(EventId_Guide_Complete, type);
}

void GuideController::ExitAndSaveGuide() {
    // End uses the command unchecked, so it must not be reached with none running.
    if (guideCommand) End("退出{}引导。。。");
}

GuideType GuideController::End(const char* logLine) {
    // Taken out of the member first, so code called during the teardown finds no running command;
    // the local pointer keeps it alive until the end.
    const std::shared_ptr<GuideCommand> command = std::exchange(guideCommand, nullptr);
    const GuideType type = command->GuideType();
    FerolinLogger::Log(kTag, fmt::format(fmt::runtime(logLine), EnumName(type)));
    if (command->IsSave()) SaveGuide(type);
    command->Destroy();
    // SaveGuide clears this too, but it is skipped for steps that are not recorded.
    IsGuiding = false;
    return type;
}

void GuideController::SaveGuideData(GuideType type) {
    // A step that recorded itself early, as the card step does, is not written again when it ends.
    if (IsCompleteGuide(type) || !playerSaveData) return;
    playerSaveData->guideDic[KeyOf(type)] = 1;
    playerSaveData->SaveData();
}

void GuideController::SaveGuide(GuideType type) {
    SaveGuideData(type);
    IsGuiding = false;
    Type = GuideType::None;
}
