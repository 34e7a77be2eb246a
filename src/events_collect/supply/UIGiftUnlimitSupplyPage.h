#pragma once

#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "ui/pages/UIBase.h"

/// The supply chain's page: six cards, of which the first is the pack on offer, and the points towards the box.
/// A pack taken flies its candies to the points, slides the cards up the chain and deals a new one at its end.
class UIGiftUnlimitSupplyPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close(bool ani, PopupType type) override;
    using UIBase::Close;

    /// Local positions of the six cards in their group.
    static constexpr Vec2 AwardPosAry[] = {{0, 0}, {362, 0}, {362, -323}, {0, -323}, {0, -646}, {362, -646}};
    /// Where the candies burst from, and how small they land on the points.
    static constexpr Vec3 CandyAniPos{-86, 200, 0};
    static constexpr Vec3 CandyAniSmallScale{0.5f, 0.5f, 0};

private:
    void RefreshView();
    void ShowTheFirstCard();
    void ShowPoints(bool tween);
    void FillCard(const Ref<Node>& card, int k);
    void OnFree(const Ref<Node>& card);
    void OnBuy(const Ref<Node>& card);
    /// Whether a tap on this card may take a pack now; says why not otherwise.
    bool MayTake(const Ref<Node>& card);
    void Pulse(const Ref<Node>& button, bool on);
    /// For each pack taken in turn, once its reward page has gone: the candies, the cards moving on, and the box when
    /// it is due. No pack is taken meanwhile.
    Task AfterGetAawrd();
    Task FlyCandies();
    Task MoveCards();
    Task CheckBox();
    /// Ends the playing out of packs, and forgets those still to play.
    void StopSequence();
    /// From over the blocker to its own place on the page.
    void PutTheBoxBack();
    void AllowClicks();
    /// Lets taps through again should the sequence after a pack never finish.
    void DelayedFunction();

    Ref<Node> candyIcon, candyGroup, cardGroup, maskBlock, box;
    Ref<Node> boxHome;  ///< the box's parent while it is not lifted over the blocker
    Vec3 boxPlace;
    Ref<Label> proVal;
    Ref<Image> bar;
    Ref<CountdownLabel> time;
    bool clicksAllowed = true;
    Tween delayedFunction;  ///< the pending DelayedFunction
    TaskHandle sequence;    ///< plays out the packs taken, one at a time
    int packsToPlay = 0;    ///< packs granted whose cards have yet to move on
    int shownFirst = 1;     ///< the chain position that the first card shows
};
