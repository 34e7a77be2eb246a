/*
 * Resets the panel for each open with a text, then restarts the kept sequence or builds it; its
 * end closes the page.
 */
#include "ui/tips/UITipsPage.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(UITipsPage);
REGISTER_COMPONENT(UITipsPage2);

void UITipsPage::InitView() {
    if (!Data().Is<std::string>()) return Close();
    const Ref<CanvasGroup> canvasGroup = Child<CanvasGroup>("Panel");
    canvasGroup->alpha = 0;
    canvasGroup->node->SetLocalPosition(Vec3(0));
    Child<Label>("Panel/Text")->SetText(Data().As<std::string>());
    if (seq.IsActive()) return seq.Restart();

    // At slowness 1 the text is in by 0.1 seconds, starts to rise and fade at 0.5 and is gone at
    // 1; at 2 each time doubles.
    const float fadeIn = 0.1f * Slowness(), half = 0.5f * Slowness();
    seq = Tweens::Sequence(this)
              .Append(Tweens::Fade(canvasGroup, 1, fadeIn))
              .Insert(half, Tweens::LocalMoveY(canvasGroup->node, 100, half))
              .Insert(half, Tweens::Fade(canvasGroup, 0, half))
              .Keep()
              .OnComplete([this] { Close(); });
}
