#pragma once

#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "foundation/core/OrderedMap.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

class UIInput;

/// The tester's panel: a small button that opens a list of jumps, grants and switches. It exists only when the
/// game service turns the debug mode on, opens once the first loading has finished, and stays for the whole run.
class UIGMPage : public UIBase {
public:
    void InitEvent() override;
    /// Every open leaves only the open button showing.
    void InitView() override;
    /// The panel is never closed: other pages closing their layers leave it in place.
    void Close() override {}
    void Close(bool, PopupType) override {}

private:
    void BindControls();
    void WireFixedButtons();
    void FillCommands();
    void MakeCommandButtons();

    // The fixed controls.
    void OpenBody();
    void HideBody() { maskObj->SetActive(false); }
    void OnClear();
    void OnLevelJump();
    void OnTemplateJump();
    void OnShowReward();
    void OnShake();
    /// Sets the level to play and starts it again.
    void JumpTo(int levelId);

    // Commands that take more than a line; in GMRoutines.cpp.
    Task WinNow();
    Task CheckAllLevels();
    Task BuildAllHouses();
    void ShowRemoteConfig();
    void OnTestFly();
    // Nothing reaches these two.
    void OpenBuildHome();
    Task PlayLockedCollect();

    Ref<Node> maskObj;
    Ref<AButton> btnOpen, btnClose, btnClear, btnLevel, btnReward, btnShake, btnLog, btnLevel2;
    Ref<Label> BmsVersion, levinfo;
    Ref<UIInput> inputLevel, inputShakeDuration, inputShakeMuti, inputShakeLimited, inputLevel2;
    Ref<InputField> ifReward;
    Ref<Node> bmsPanel;
    bool bmsPanelFilled = false;

    /// The commands in list order: label, then what it does.
    OrderedMap<Action> funs;
    int level = 1;
};
