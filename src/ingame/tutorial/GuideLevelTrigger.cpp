/*
 * Queues the opening steps when level 1 loads and feeds them to the controller one by one, each
 * completion event pulling the next. It lives on a node kept across scenes, so the queue survives
 * scene changes.
 */
#include "ingame/tutorial/GuideLevelTrigger.h"

#include "engine/scene/Node.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "ingame/tutorial/GuideController.h"

REGISTER_COMPONENT(GuideLevelTrigger);

void GuideLevelTrigger::Place() {
    const Ref<Node> holder = Node::Create("GuideLevelTrigger");
    holder->KeepAcrossScenes();
    holder->Add<GuideLevelTrigger>();
}

void GuideLevelTrigger::OnEnable() {
    Bus().Register(EventId_Game_LevelLoaded, this, [this] { OnLevelLoaded(); });
    Bus().Register(EventId_Guide_Complete, this, [this] { CheckGuide(); });
}

void GuideLevelTrigger::OnDisable() { Bus().unRegister(this); }

void GuideLevelTrigger::OnLevelLoaded() {
    // Drops steps left over from a level that was exited, since an exit announces no completion.
    guideQueue.clear();
    if (Saved<PlayerSaveData>().level == 1) guideQueue = {GuideType::Step1, GuideType::Step2, GuideType::Step3};
    CheckGuide();
}

void GuideLevelTrigger::CheckGuide() {
    GuideController& guides = GuideController::instance();
    while (!guideQueue.empty()) {
        const GuideType next = guideQueue.front();
        guideQueue.pop_front();
        // Recorded steps are passed over: with Step1 done, the same call goes on to show Step2 and
        // leaves Step3 queued.
        if (guides.IsCompleteGuide(next)) continue;
        return guides.ShowGuide(next);
    }
}
