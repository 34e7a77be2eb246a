/*
 * Carries a level from tap to result: it sends each chosen screw to a box, the spare bar or the
 * hide place, and judges the win and the loss. SelectNail is the one way through, for taps, placed
 * screws and retries alike. A landing in a box may close it; the closed box calls UpdateMatchObj
 * for a successor, and that one's landing retries the waiting screws. CheckFail waits until this
 * chain has come to rest, which it reads from NailMovingNum, boxesMoving and frameActionQueue,
 * while isComplete keeps a result from being given twice.
 */
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "events_collect/puzzle/UIPuzzleResultPanel.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelEnums.h"
#include "gameplay/startup/GameManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(LevelManager);

namespace {

constexpr float kFailBlockSeconds = 0.5f, kFailEffectSeconds = 0.8f;

}  // namespace

void LevelManager::OnCreate() {
    instance = this;
    Model = model;
    mainCamera = GameManager::instance ? GameManager::instance->mainCamera : nullptr;
    // Without a GameManager, or if it has no camera, the first camera there is takes over.
    if (!mainCamera && !Camera::All().empty()) mainCamera = Camera::All().front();
    BuildThemeMaps();
    LayOut();
    // Loose pieces pass through the model rather than catch on it, so that nothing freed stays stuck.
    const int pieces = Layers::Named("CubeObj");
    Physics::IgnoreCollisions(pieces, pieces);
}

// Both values grow in a straight line with the screen's height over its width. At the designed
// shape a is 0, giving a height of 5.7 and a view of 40 degrees; a screen twice as high as wide
// gives a = 0.221, so about 6.35 and 43.5. A wider screen makes a negative and lowers both.
void LevelManager::LayOut() {
    // A taller screen than the designed 750 x 1334 leaves more room above; the boxes rise into it.
    const float a = Screen::Height() / Screen::Width() - 1.7786666f;
    if (const Ref<Node> boxes = top ? top->Find("Node") : nullptr) {
        const Vec3 at = boxes->LocalPosition();
        boxes->SetLocalPosition({at.x, a * 2.930861f + 5.7f, at.z});
    }
    // The level is seen in perspective, so that a screw coming out of its plate shows its thread.
    if (mainCamera) {
        mainCamera->orthographic = false;
        mainCamera->fieldOfView = a * 15.781557f + 40;
    }
}

void LevelManager::OnEnable() {
    // SelectNail publishes this itself once a screw has found a place. Dropping the screw from
    // colorNailDid keeps the colour choice from counting it as still on the model.
    Bus().Register(EventId_Game_SelectNail, this, [this](const Payload& nail) {
        if (nail.Is<Ref<NailObj>>() && nail.As<Ref<NailObj>>()) colorNailDid.TryRemoveNailObj(nail.As<Ref<NailObj>>());
    });
    Bus().Register(EventId_Game_PlaceNail, this, [this](const Payload& nail) {
        if (nail.Is<Ref<NailObj>>()) SelectNail(nail.As<Ref<NailObj>>(), true, false);
    });
    Bus().Register(EventId_Game_SetMatchObjUnlock, this, [this](const Payload& slot) {
        // A payload that isn't a number becomes -1 and is turned away with the other bad indices.
        const int index = slot.Or(-1);
        if (index < 0 || index >= std::ssize(matchObjUnlocks)) return;
        matchObjUnlocks[static_cast<size_t>(index)] = true;
        // Chosen without weights, so the new box takes the front of the queue, where LevelRevived
        // puts the colour it wants.
        UpdateMatchObj(true, false);
    });
    Bus().Register(EventId_Game_LevelRevived, this,
                   [this](const Payload& type) { LevelRevived(type.Or(ReviveType::ClearNail)); });
    Bus().Register(EventId_Game_MatchObjDestroy, this, [this] { CheckWin(); });
    Bus().Register(EventId_Game_ItemObjChangeState, this, [] {});
}

void LevelManager::OnDisable() { Bus().unRegister(this); }

bool LevelManager::IsAtRest() const { return !IsNailMoving() && boxesMoving == 0 && frameActionQueue.empty(); }

bool LevelManager::HasBoxFor(const NailObj& nail) const {
    return std::ranges::any_of(
        matchObjs, [&](const Ref<MatchObj>& box) { return box && box->IsMatch(nail.ColorType, nail.ShapeType); });
}

// Tries the boxes first, then the hide place if isPlace is set, else the spare bar. isPlace also
// forces a screw that can't be selected, and isUser adds what only a tap needs: the sound, the
// test for cover and the tracking. If nothing takes the screw, it stays as it is and no selection
// is published.
void LevelManager::SelectNail(Ref<NailObj> nailObj, bool isPlace, bool isUser) {
    if (!nailObj) return;
    if (!nailObj->CanSelect()) {
        if (!isPlace) return;
        nailObj->ForceValied();
    }
    if (isUser) {
        Bus().Publish(EventId_PlayAudio, "DingziClick01");
        // Tested after the sound, so a tap on a covered screw still clicks but goes no further.
        if (nailObj->RaySphere(true)) return;
        if (GlobalConfig::LastLoadingTime_TouchNail > 0) {
            GameTrackEvent::TrackEvent("Time_click", {{"time", static_cast<float>(Time::RealNow()) -
                                                                   GlobalConfig::LastLoadingTime_TouchNail}});
            // Sends the time to the first successful tap once; later taps are skipped until the
            // value is positive again.
            GlobalConfig::LastLoadingTime_TouchNail = -1;
        }
        CheckSwitchNail(nailObj);
    }

    tempMatchObjList.clear();
    for (const Ref<MatchObj>& box : matchObjs) {
        if (box) tempMatchObjList.push_back(box);
    }
    // The fullest box comes first, so that boxes close sooner. The sort is stable, so equal ones
    // stay left to right: counts of 1, 2 and 2 are tried as second, third, first.
    std::ranges::stable_sort(tempMatchObjList, std::greater{}, [](const Ref<MatchObj>& box) { return box->NailNum(); });
    for (const Ref<MatchObj>& box : tempMatchObjList) {
        MatchResult result;
        if (!box->AddNail(nailObj, result)) continue;
        // State and events change before the flight, so the screw counts as taken while it is
        // still on its way.
        nailObj->SetState(NailObjState::InMatch);
        ItemObjSelectNail(nailObj);
        Bus().Publish(EventId_Game_SelectNail, nailObj);
        // The box is checked before the loss: closing it raises boxesMoving, and CheckFail then
        // waits for the next box rather than judging the bar as it stands.
        nailObj->PlayMove(result.TargetTran, WhileAlive([this, box] {
                              CheckMatchObj(box);
                              Run(CheckFail());
                              Bus().Publish(EventId_PlayAudio, "DingziBox");
                          }));
        return;
    }

    // The hide place has no limit, so a placed screw that fits no box always ends here and never
    // takes a cell of the bar.
    if (isPlace) {
        nailObj->SetState(NailObjState::InHide);
        Bus().Publish(EventId_Game_SelectNail, nailObj);
        nailObj->PlayMove(hidePlace, nullptr);
        hidePlaceNailObjs.push_back(nailObj);
        LogManager::LogWarning("进入隐藏栏：" + EnumName(nailObj->ColorType));
        return;
    }

    MatchResult result;
    if (spareObj->IsFull() || !spareObj->AddNail(nailObj, result)) return;
    nailObj->SetState(NailObjState::InSpare);
    ItemObjSelectNail(nailObj);
    Bus().Publish(EventId_Game_SelectNail, nailObj);
    nailObj->PlayMove(result.TargetTran, WhileAlive([this] {
                          Run(CheckFail());
                          Bus().Publish(EventId_PlayAudio, "DingziBar");
                      }));
}

// Moves waiting screws into boxes that now have room, the last one first. The list is taken by
// value because leave removes screws from the list it came from.
void LevelManager::RetryWaiting(std::vector<Ref<NailObj>> waiting,
                                const std::function<void(const Ref<NailObj>&)>& leave) {
    for (auto nail = waiting.rbegin(); nail != waiting.rend(); ++nail) {
        const bool fits = std::ranges::any_of(matchObjs, [&](const Ref<MatchObj>& box) {
            return box && box->IsMatch((*nail)->ColorType, (*nail)->ShapeType) && !box->IsFull();
        });
        // Tested before the screw gives up its place, and afresh for each one, as earlier screws
        // fill the boxes. With one free slot and two matching screws, the last goes and the other
        // stays put.
        if (!fits) continue;
        leave(*nail);
        SelectNail(*nail, false, false);
    }
}

void LevelManager::UpdateSpareObj() {
    RetryWaiting(spareObj->GetNailObjs(), [this](const Ref<NailObj>& nail) { spareObj->RemoveNail(nail); });
}

void LevelManager::UpdateHidePlace() {
    RetryWaiting(hidePlaceNailObjs, [this](const Ref<NailObj>& nail) { std::erase(hidePlaceNailObjs, nail); });
}

void LevelManager::CheckSwitchNail(const Ref<NailObj>& nail) {
    for (const Ref<ItemObj>& item : itemObjs) {
        if (item) item->UpdateSwitchNail(nail);
    }
}

// Stops at the first piece that claims the screw, whereas CheckSwitchNail tells all of them.
void LevelManager::ItemObjSelectNail(Ref<NailObj> obj) {
    for (const Ref<ItemObj>& item : itemObjs) {
        if (item && item->SelectNail(obj)) return;
    }
}

// Closes a full box; one that is null, not full or already destroyed is passed over, so it can be
// called after every landing.
void LevelManager::CheckMatchObj(const Ref<MatchObj>& box) {
    if (!box || !box->IsFull() || box->IsDestroy()) return;
    // The slot is emptied before the animation, so SelectNail no longer offers screws to the
    // closing box. Its successor comes only when the animation ends.
    if (const auto held = std::ranges::find(matchObjs, box); held != matchObjs.end()) *held = nullptr;
    ++boxesMoving;
    box->PlayDestroy(WhileAlive([this] {
        // The count falls and UpdateMatchObj raises it again for the new box within the same
        // callback, so no waiting CheckFail sees a moment of rest in between.
        --boxesMoving;
        UpdateMatchObj(true, true);
    }));
}

// Won when no screw flies, no slot holds a box and no colour is left in the queue. It is asked
// each time a box reports its destruction.
void LevelManager::CheckWin() {
    if (isComplete || IsNailMoving() || std::ranges::any_of(matchObjs, [](const auto& box) { return bool(box); }) ||
        !matchColorTypeList.empty()) {
        return;
    }
    // Set before anything is published, so a further call returns at once.
    isComplete = true;
    Bus().Publish(EventId_Game_LevelWin);
    Bus().Publish(EventId_Game_UpdateLayerItem);
    Bus().Publish(EventId_ScreenBlock);
    // The lambda captures nothing, so the task doesn't depend on the closure once it has been
    // suspended.
    RunWhileActive([]() -> Task {
        co_await PhysicsStep();
        const Action finish = [] {
            Pages().PushView(UIConfig::UIGameWinPage3);
            Bus().Publish(EventId_ScreenUnblock);
        };
        if (!LevelGlobal::IsCollectPuzzleCube) co_return finish();
        // With a puzzle cube collected, the win page and the unblocking are handed to the result
        // panel as its callback instead of running now.
        UIPuzzleResultPanelUIData::cb = finish;
        Pages().PushView(UIConfig::UIPuzzleResultPanel);
    });
}

// A box may still close or slide in and take spare screws, so a loss is judged only once all is at rest.
Task LevelManager::CheckFail() {
    // A cheap first look. While other screws fly nothing is judged here, since each landing in a
    // box or the bar starts a check of its own.
    if (isComplete || IsNailMoving() || !spareObj->IsFull()) co_return;
    co_await Until([this] { return IsAtRest(); });
    // Looked at again after the wait, as a box may have freed a cell meanwhile. If several checks
    // were waiting, the first sets isComplete and the others stop here.
    if (isComplete || !spareObj->IsFull()) co_return;
    isComplete = true;
    // A locked slot, if there is one, is offered as the way to go on; otherwise clearing the bar
    // is.
    const ReviveType reviveType = std::ranges::find(matchObjUnlocks, false) != matchObjUnlocks.end()
                                      ? ReviveType::UnlockMatchObj
                                      : ReviveType::ClearNail;
    Bus().Publish(EventId_ScreenBlock);
    co_await Seconds(kFailBlockSeconds);
    Bus().Publish(EventId_ScreenUnblock);
    // A cell freed during either pause calls the loss off and lets play go on. The revive is
    // offered only after both, 1.3 seconds in all.
    if (!spareObj->IsFull()) co_return void(isComplete = false);
    spareObj->PlayFailEffect();
    co_await Seconds(kFailEffectSeconds);
    if (!spareObj->IsFull()) co_return void(isComplete = false);
    Bus().Publish(EventId_Game_LevelRevive, std::vector<Payload>{reviveType, FailType::FullNail});
}

void LevelManager::ClearAllObj() {
    if (levelObj) levelObj->Destroy();
    levelObj = nullptr;
    spareObj->ClearObj();
    // A copy, so that destroying the children can't disturb the walk over them.
    const std::vector<Ref<Node>> cached = cacheParent->Children();
    for (auto child = cached.rbegin(); child != cached.rend(); ++child) (*child)->Destroy();
    for (const Ref<NailObj>& nail : hidePlaceNailObjs) {
        if (nail) nail->node->Destroy();
    }
    hidePlaceNailObjs.clear();
}

void LevelManager::ClearBoxes() {
    // A box still sliding in or closing would else finish into the next level: its count, its next box, its win check.
    for (const Ref<Node>& anchor : matchObjPoints) {
        // Searched through the anchors rather than matchObjs, because CheckMatchObj has already
        // taken a closing box out of its slot.
        for (const Ref<Node>& box : anchor->Children()) {
            if (box->Get<MatchObj>()) box->Destroy();
        }
    }
    matchObjs = {};
    // A count left above 0 would keep IsAtRest false, and CheckFail would wait for good.
    boxesMoving = 0;
}

void LevelManager::LevelExit() {
    StopTasks();
    // A model still on its way belongs to nothing now, and its cover goes with it.
    if (loading_.IsRunning()) Pages().CloseLoadingScene();
    // Comes after the test above, which needs to know whether a load was still running.
    loading_.Cancel();
    ++loadNumber_;
    ClearAllObj();
    // A box still closing would choose its successor from the screws just cleared.
    ClearBoxes();
    isPause = true;
    if (top && top->Child(0)) top->Child(0)->SetActive(false);
}

// Records where the slots stand, for ArrangeSlots to reckon from and ResetMatchObjsPos to restore.
// It must run while they are in their original places.
void LevelManager::MarkMatchObjsChildPostion() {
    for (size_t i = 0; i < MatchObjsPos.size() && i < matchObjPoints.size(); ++i) {
        MatchObjsPos[i] = matchObjPoints[i]->Position();
    }
}

void LevelManager::ResetMatchObjsPos() {
    for (size_t i = 0; i < MatchObjsPos.size() && i < matchObjPoints.size(); ++i) {
        matchObjPoints[i]->SetPosition(MatchObjsPos[i]);
        // Slots 2 and 3 are the ones that start locked, so listeners are told where these belong
        // as well.
        if (i >= 2) {
            Bus().Publish(EventId_ResetUIMatchObjPos, std::vector<Payload>{static_cast<int>(i), MatchObjsPos[i]});
        }
    }
}
