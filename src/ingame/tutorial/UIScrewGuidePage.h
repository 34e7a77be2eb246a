#pragma once

#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Which special screw the explanation shows.
enum class UIScrewGuidePageType { None, FrozenScrew, SwitchScrew };

/// Explains the frozen screw or the switch screw with a looping picture story of screws being pulled.
class UIScrewGuidePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close() override;

    void PlayFrozenScrewAnim();
    void PlaySwitchScrewAnim();
    /// A screw back at rest: in place, and showing its first picture only.
    static void ResetDingzi(const Ref<Node>& screw);
    void ResetStates();

protected:
    void OnUpdate() override;

private:
    Task Show();
    /// One step of a story: `screw` rises while pictures fade, then its pulled picture fades out.
    Tween Pull(const Ref<Node>& screw, std::vector<std::tuple<Ref<Node>, int, float, float>> fades, float wait);

    Ref<Node> FrozenScrew, fdingzi1, fdingzi2, fdingzi3, fdingzi4;
    Ref<Node> SwitchScrew, sdingzi1, sdingzi2, sdingzi3;
    Ref<Label> FrozenScrewText2, SwitchScrewText2;
    Ref<AButton> FrozenScrewBtn, SwitchScrewBtn;
    Tween animationSequence;
    TaskHandle showing;
};
