/*
 * InitEvent collects the parts, and InitView shrinks them and pops them in with one kept tween
 * sequence. While that sequence is active, a new open only restarts it. RefreshParts and an early
 * tap drop it, so the next open builds it from the current parts.
 */
#include "ui/tips/UIAnimPage_1.h"

#include "engine/tween/Tweens.h"
#include "ui/controls/AButton.h"

void UIAnimPage_1::InitEvent() {
    RefreshParts();
    Child<AButton>("ContinueBtn")->SetClickCallback([this] { OnContinue(); });
}

void UIAnimPage_1::RefreshParts() {
    scaleTrans.clear();
    UpdateTranform();
    // InitView dereferences each entry, so empty ones must go.
    std::erase(scaleTrans, nullptr);
    std::exchange(seq, {}).Kill();
}

void UIAnimPage_1::UpdateTranform() {
    for (const char* path : {"Panel/Title", "Panel/Item1", "Panel/Arraw1", "Panel/Item2", "Panel/Arraw2", "Panel/Item3",
                             "ContinueBtn/Text (Label)"}) {
        scaleTrans.push_back(Child(path));
    }
}

void UIAnimPage_1::InitView() {
    constexpr float kPopSeconds = 0.5f, kGapSeconds = 0.1f;
    for (const Ref<Node>& part : scaleTrans) part->SetLocalScale(0);
    isSeqComplete = false;
    if (seq.IsActive()) return seq.Restart();
    seq = Tweens::Sequence(this).Keep().OnComplete([this] { isSeqComplete = true; });
    for (const Ref<Node>& part : scaleTrans) {
        // Seven parts take 7 × 0.5 + 6 × 0.1 = 4.1 seconds.
        seq.Append(Tweens::Scale(part, 1, kPopSeconds)
                       .SetEase(Ease::OutBack)
                       .SetDelay(part == scaleTrans[0] ? 0 : kGapSeconds));
    }
}

void UIAnimPage_1::OnContinue() {
    if (isSeqComplete) return Close();
    isSeqComplete = true;
    // The next open builds the pop-in afresh.
    std::exchange(seq, {}).Kill(true);
}

void UIAnimPage_1::Close() {
    UIBase::Close();
    seq.Pause();
}
