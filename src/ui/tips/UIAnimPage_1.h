#pragma once

#include "engine/tween/Tween.h"
#include "ui/pages/UIBase.h"

/// The base of the live events' tips pages, whose parts pop in one after another.
/// A first tap on "ContinueBtn" shows them all at once, and the next closes the page.
class UIAnimPage_1 : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close() override;

protected:
    /// Fills `scaleTrans`, in the order in which they pop in.
    virtual void UpdateTranform();
    /// Chooses the parts afresh, for a page whose parts change between opens; the next pop-in uses them.
    void RefreshParts();

    std::vector<Ref<Node>> scaleTrans;

private:
    void OnContinue();

    Tween seq;
    bool isSeqComplete = false;
};
