/*
 * Turns the groups of the picture table into one payload each for the scroll view. InitEvent has
 * to run before InitView, as it finds that view.
 */
#include "events_collect/puzzle/UIPuzzlePage.h"

#include "events_collect/puzzle/PuzzleController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIPuzzlePage);

void UIPuzzlePage::InitEvent() {
    PuzzleGroupSV = Child<AVirtualScrollView>("Panel/PuzzleGroupSV");
    OnClick("Panel/CloseBtn", [this] { Close(); });
    OnClick("Panel/tipsBtn", [] { Pages().PushView(UIConfig::UIPuzzleSturyPage); });
}

void UIPuzzlePage::InitView() {
    // Emptied first, or a second opening would list the groups twice.
    PuzzlesDatas.clear();
    for (const auto& [groupId, rows] : PuzzleController::instance().PuzzleConfigData()) {
        PuzzlesDatas.push_back({groupId, rows});
    }
    PuzzleGroupSV->RefreshData(std::vector<Payload>(PuzzlesDatas.begin(), PuzzlesDatas.end()));
}
