/*
 * Opens the puzzle tips page and moves both callbacks into its data.
 */
#include "ingame/result/ResultPages.h"

#include "events_collect/puzzle/UIPuzzleTipsData.h"
#include "ui/pages/UIManager.h"

void ConfirmLeaving(Action leave, Action stay) {
    Pages().PushView(UIConfig::UIPuzzleTips, UIPuzzleTipsData{std::move(leave), std::move(stay)});
}
