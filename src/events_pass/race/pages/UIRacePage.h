#pragma once

#include <array>
#include <vector>

#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "events_pass/race/RaceTypes.h"
#include "events_pass/race/pages/RaceUsersItem.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"
#include "ui/reward/BubbleItemReward.h"

/// The day's race: five balloons, one per racer, rise one mark for each level finished. When the race is decided
/// the page shows the player's place and pays it.
class UIRacePage : public UIBase {
public:
    static constexpr int kPlaces = 5, kPaidPlaces = 3;

    void InitEvent() override;
    void InitView() override;
    void Close() override;

    /// The result's line for a place from 1 to 5.
    static std::string ResultText(int place);

private:
    Task UpdateRacers();
    Task PlayResult();

    Ref<AButton> tipsBtn, closeBtn;
    Ref<Label> titleText2, resultText;
    Ref<CountdownLabel> countDownText;
    std::vector<Ref<RaceUsersItem>> raceUsersItems;
    std::vector<Ref<Node>> points;
    /// Lays the marks out.
    Ref<Node> verticalLayoutGroup;
    /// Show what places 1, 2 and 3 win.
    Ref<AButton> r1Btn, r2Btn, r3Btn;
    Ref<BubbleItemReward> bubbleItemReward;
    Ref<Node> resultObj, resultRankRect, resultConfetti;
    Ref<Image> resultMask;
    std::array<Ref<Node>, kPlaces> resultRanks;
    UIRacePageVo vo;
    TaskHandle racers;
};
