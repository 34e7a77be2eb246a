#pragma once

#include <map>
#include <memory>

#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"
#include "ingame/tutorial/GuideCommand.h"

struct PlayerSaveData;

/// Runs the tutorial's steps, one at a time, and records the finished ones in the player's save. Any level start,
/// next, restart, exit or revive ends the running step.
class GuideController : public Singleton<GuideController>, public IController {
public:
    void Init() override;
    ControllerType GetControllerType() const override { return ControllerType::Guide; }

    /// Keeps the command unless its type is done already.
    void AddGuideCommand(GuideType type, std::shared_ptr<GuideCommand> cmd);
    bool IsCompleteGuide(GuideType type) const;
    bool IsShowGuide(GuideType type) const { return !IsCompleteGuide(type); }
    /// Dropped, with a warning, while another step runs.
    void ShowGuide(GuideType type);
    /// Ends the running step without announcing it, and records it if it is recorded at all.
    void ExitAndSaveGuide();
    void SaveGuideData(GuideType type);
    void SaveGuide(GuideType type);
    void CloseGuide() { IsGuiding = false; }

    bool IsGuiding = false;
    GuideType Type = GuideType::None;
    std::shared_ptr<GuideCommand> guideCommand;
    /// Seconds between two ticks of the running step.
    float interval = 0.05f;

private:
    void Tick();
    /// Finished: recorded if it is recorded at all, and announced.
    void Finish();
    /// Ends the running step, records it if it is recorded at all, and gives its type.
    GuideType End(const char* logLine);

    PlayerSaveData* playerSaveData = nullptr;
    std::map<GuideType, std::shared_ptr<GuideCommand>> guideCommandDic;
};
