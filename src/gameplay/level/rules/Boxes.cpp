/*
 * Fills the open box slots from the queue of colours still to come, picks which colour is next,
 * and spreads the slots evenly. InitMatchObj waits for the box template, refills the queue and
 * calls UpdateMatchObj, which runs again whenever a box has closed or a slot opens. Each box made
 * takes one entry out of matchColorTypeList and three shapes from GlobalConfig. While a box slides
 * in it counts in boxesMoving, and its landing queues a fresh try for the screws waiting in the
 * bar and the hide place.
 */
#include <climits>

#include "engine/tween/Tweens.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"

namespace {

constexpr float kSlideSeconds = 0.3f, kArrangeSeconds = 0.25f;
constexpr int kSlotsPerBox = 3;

/// Where a box starts before it slides into slot `slot`: off to the left, a little nearer.
Vec3 SlideStart(int slot) { return {-3.0f * static_cast<float>(slot) - 10, 0, -1}; }

// Counts from 1, so that 0 can mean the colour is missing: in {red, blue, red}, blue gives 2 and
// red gives 1. Only the log uses it.
int FirstPosition(const std::vector<MatchColorType>& list, MatchColorType colour) {
    const auto found = std::ranges::find(list, colour);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

}  // namespace

Task LevelManager::InitMatchObj() {
    // Held jointly by the load callback and this task, so the flag stays valid for whichever of
    // them lasts longer.
    const auto arrived = std::make_shared<bool>(false);
    ResLoader::LoadMatchObj(WhileAlive([this, arrived](const std::shared_ptr<Template>& box) {
        matchObjTemplate = box;
        *arrived = true;
    }));
    matchObjUnlocks = {true, true, false, false};
    for (Ref<MatchObj>& box : matchObjs) {
        if (box) box->node->Destroy();
        box = nullptr;
    }
    // UpdateMatchObj passes over every slot while there is no template, so going on early would
    // leave the level without boxes.
    co_await Until([arrived] { return *arrived; });
    // Each locked slot is announced with its index and position, so that listeners can show it
    // where its box will stand.
    for (size_t i = 0; i < matchObjUnlocks.size(); ++i) {
        if (!matchObjUnlocks[i]) {
            Bus().Publish(EventId_Game_SetMatchObjLock,
                          std::vector<Payload>{static_cast<int>(i), matchObjPoints[i]->Position()});
        }
    }
    // A copy, because the queue shrinks with each box made while the level's own list stays whole
    // for FirstPosition.
    matchColorTypeList = LevelGlobal::MatchColorList;
    maxMatchColorTypeNum = static_cast<int>(matchColorTypeList.size());
    LogManager::LogWarning("最大颜色队列：" + std::to_string(maxMatchColorTypeNum));
    UpdateMatchObj(true, true);
}

// Takes one colour out of the queue and returns it. The weights decide only if the caller asks for
// them and the level sets isUseweight to 1; otherwise the front entry goes. The queue must not be
// empty, which the loop in UpdateMatchObj checks before each call.
MatchColorType LevelManager::ChooseColour(bool isUseWeigh) {
    LogManager::LogWarning(fmt::format("isUseWeigh:{}", isUseWeigh));
    LogManager::LogWarning(fmt::format("levelCfg:{}", levelCfg->id));
    LogManager::LogWarning(fmt::format("isUseweight:{}", levelCfg->isUseweight));
    if (isUseWeigh && levelCfg->isUseweight == 1) {
        const MatchColorType colour = MatchColorByWeighCfg(true);
        // Erases a single entry, since a colour is listed once for each box it still gets:
        // choosing red from {blue, red, red} leaves {blue, red}.
        if (const auto found = std::ranges::find(matchColorTypeList, colour); found != matchColorTypeList.end()) {
            matchColorTypeList.erase(found);
        }
        LogManager::Log(fmt::format("还有{}个", matchColorTypeList.size()));
        return colour;
    }
    const MatchColorType colour = matchColorTypeList.front();
    matchColorTypeList.erase(matchColorTypeList.begin());
    return colour;
}

// Gives a box to each slot that is unlocked and empty, left to right, until the queue runs out.
// Slots that hold a box are left alone, so it can be called at any time to fill gaps.
void LevelManager::UpdateMatchObj(bool leftToRigth, bool isUseWeigh) {
    for (size_t slot = 0; slot < matchObjs.size() && !matchColorTypeList.empty(); ++slot) {
        if (!matchObjUnlocks[slot] || matchObjs[slot] || !matchObjTemplate) continue;
        const MatchColorType colour = ChooseColour(isUseWeigh);
        const Ref<Node> made = matchObjTemplate->Instantiate(matchObjPoints[slot]);
        const Ref<MatchObj> box = made->Get<MatchObj>();
        std::vector<MatchSoltInfo> slots(kSlotsPerBox);
        for (MatchSoltInfo& info : slots) info.shapeType = GlobalConfig::DequeueMatchSlot(colour);
        box->Init(colour, std::move(slots));
        matchObjs[slot] = box;
        if (leftToRigth) {
            // Measured from the slot's own anchor: slot 0 starts at x = -10 and slot 3 at -19. All
            // take the same time, so boxes further right travel faster.
            made->SetLocalPosition(SlideStart(static_cast<int>(slot)));
            ++boxesMoving;
            // The count drops and both retries are queued in one callback. IsAtRest also looks at
            // that queue, so a waiting CheckFail can't judge the bar between the landing and the
            // retries. The bar's retry is queued ahead of the hide place's.
            Tweens::LocalMove(made, Vec3(0), kSlideSeconds).OnComplete(WhileAlive([this] {
                --boxesMoving;
                AddFrameAction([this] { UpdateSpareObj(); });
                AddFrameAction([this] { UpdateHidePlace(); });
            }));
        } else {
            made->SetLocalPosition(Vec3(0));
        }
        ++curMatchColorTypeNum;
        FerolinLogger::LogWarning(
            "Level", fmt::format("生成一个盒子，颜色:{} 颜色序号:{} 第：{}个", EnumName(colour),
                                 FirstPosition(LevelGlobal::MatchColorList, colour), curMatchColorTypeNum));
    }
    // Runs even if no box was made, because a slot left empty by a closed box must then give up
    // its place in the row.
    ArrangeSlots();
}

// Closes the gaps in the row once the queue has run dry. Locked slots and slots with a box keep a
// place; an unlocked slot without a box does not. With nothing left out, no slot is moved. Needs
// the positions recorded by MarkMatchObjsChildPostion.
void LevelManager::ArrangeSlots() {
    std::vector<size_t> listed;
    for (size_t slot = 0; slot < matchObjs.size(); ++slot) {
        if (!matchObjUnlocks[slot] || matchObjs[slot]) listed.push_back(slot);
    }
    if (listed.size() == matchObjs.size()) return;
    if (listed.empty()) return LogManager::LogWarning("没有盒子需要排列");
    const float x0 = MatchObjsPos[0].x, x3 = MatchObjsPos[3].x;
    const float step = (x3 - x0) / 3, middle = (x0 + x3) / 2;
    const auto count = static_cast<float>(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        const size_t slot = listed[i];
        // Keeps the original spacing and centres the row. With x0 = -3 and x3 = 3 the step is 2
        // and the middle 0, so three slots stand at -2, 0 and 2, and two at -1 and 1.
        const float x = listed.size() == 1 ? middle : middle - step * (count - 1) / 2 + step * static_cast<float>(i);
        // Built from the recorded positions, not the current ones, so repeated calls don't drift.
        const Vec3 target{x, MatchObjsPos[slot].y, MatchObjsPos[slot].z};
        // An unlocked slot moves its anchor and the box below it rides along, even in mid-slide,
        // as the slide is local to the anchor. For a locked slot only the new position is
        // published.
        if (matchObjUnlocks[slot]) {
            LogManager::LogWarning(fmt::format("注意3D更新位置了！！！:{}:{},{},{}", slot, x, target.y, target.z));
            Tweens::Move(matchObjPoints[slot], target, kArrangeSeconds);
        } else {
            LogManager::LogWarning(fmt::format("注意UI更新位置了！！！:{}:{},{},{}", slot, x, target.y, target.z));
            Bus().Publish(EventId_ResetUIMatchObjPos, std::vector<Payload>{static_cast<int>(slot), target});
        }
    }
}

// Scores each colour by the level's weights and returns the one with the highest score, or the
// lowest if isBiggest is false. With base 10, reachable 3, blocked 1 and bonus 5, a colour with
// two reachable screws and one blocked on the model and one in the bar gets 10 + 6 + 1 + 3, and 5
// more for three within reach: 25.
MatchColorType LevelManager::MatchColorByWeighCfg(bool isBiggest) {
    const std::vector<Ref<NailObj>> spare = spareObj->GetNailObjs();
    const std::vector<int>& weights = levelCfg->box_weights;
    // A weight missing from a short list counts as 0.
    const auto weight = [&](size_t index) { return index < weights.size() ? weights[index] : 0; };
    const int base = weight(0), reachable = weight(1), blocked = weight(2), bonus = weight(3);

    MatchColorType best = MatchColorType::None;
    int bestScore = isBiggest ? INT_MIN : INT_MAX;
    for (auto& [colour, onModel] : colorNailDid.NailObjDic) {
        // The waiting lists are tested whole, not by colour: a colour with no screw on the model
        // is still scored while any screw waits.
        if (onModel.empty() && spare.empty() && hidePlaceNailObjs.empty()) continue;
        const std::string name = EnumName(colour);
        std::string trace;
        int score = 0;
        const bool shown =
            std::ranges::any_of(matchObjs, [&](const Ref<MatchObj>& box) { return box && box->ColorType() == colour; });
        // A colour that already has a box stays at 0, without even the base weight.
        if (!shown) {
            score = base;
            trace += fmt::format("颜色 {}: 基础权重 {}\n", name, base);
            int count = 0;
            for (const Ref<NailObj>& nail : onModel) {
                // A hit from RaySphere means the screw is covered. It adds its own weight but
                // doesn't count towards the bonus.
                if (nail->RaySphere(false)) {
                    score += blocked;
                    trace += fmt::format("颜色 {}: 不可以点击的权重 {}，当前总权重 {}\n", name, blocked, score);
                } else {
                    score += reachable;
                    ++count;
                    trace += fmt::format("颜色 {}: 可以点击的权重 {}，当前总权重 {}\n", name, reachable, score);
                }
            }
            const auto waiting = [&](const std::vector<Ref<NailObj>>& nails, const char* line) {
                for (const Ref<NailObj>& nail : nails) {
                    if (nail->ColorType != colour) continue;
                    score += reachable;
                    ++count;
                    trace += fmt::format(fmt::runtime(line), name, reachable, score);
                }
            };
            waiting(hidePlaceNailObjs, "颜色 {}: 隐藏栏中的权重 {}，当前总权重 {}\n");
            waiting(spare, "颜色 {}: 备选栏中的权重 {}，当前总权重 {}\n");
            if (count >= kSlotsPerBox) {
                score += bonus;
                trace += fmt::format("颜色 {}: 大于3可消除权重 {}，当前总权重 {}\n", name, bonus, score);
            }
        }
        trace += fmt::format("最终计算,颜色 {} 的权重为 {}\n", name, score);
        LogManager::Log(trace);
        // The comparison is strict, so on a tie the colour met first stays.
        if (isBiggest ? score > bestScore : score < bestScore) {
            bestScore = score;
            best = colour;
        }
    }
    // The best colour may have no box left in the queue, or be None if nothing was scored. The
    // front entry then stands in, which again needs a queue that isn't empty.
    if (std::ranges::find(matchColorTypeList, best) != matchColorTypeList.end()) {
        LogManager::Log(fmt::format("选了颜色 {} 权重为 {}", EnumName(best), bestScore));
        return best;
    }
    LogManager::Log("应该不再生成这个颜色的盒子了，为什么还计算出来？检查！");
    return matchColorTypeList.front();
}

// Counts only screws that could go into a box now: uncovered ones on the model and those waiting
// in the bar or the hide place. Unlike the weighted choice it ignores which colours have boxes
// already, and it returns None on an empty queue.
MatchColorType LevelManager::GetMostCommonNailColor() {
    const std::vector<Ref<NailObj>> spare = spareObj->GetNailObjs();
    MatchColorType best = MatchColorType::None;
    int bestCount = 0;
    for (auto& [colour, onModel] : colorNailDid.NailObjDic) {
        int count = static_cast<int>(
            std::ranges::count_if(onModel, [](const Ref<NailObj>& nail) { return !nail->RaySphere(false); }));
        // as_const gives both pointers the same type, which the braced list needs.
        for (const std::vector<Ref<NailObj>>* waiting : {&std::as_const(hidePlaceNailObjs), &spare}) {
            count += static_cast<int>(std::ranges::count_if(
                *waiting, [colour](const Ref<NailObj>& nail) { return nail->ColorType == colour; }));
        }
        if (count > bestCount) {
            bestCount = count;
            best = colour;
        }
    }
    if (std::ranges::find(matchColorTypeList, best) != matchColorTypeList.end()) {
        LogManager::Log(fmt::format("选了颜色 {} 可点击次数为 {}", EnumName(best), bestCount));
        return best;
    }
    LogManager::Log("应该不再生成这个颜色的盒子了，为什么还计算出来？检查！");
    return matchColorTypeList.empty() ? MatchColorType::None : matchColorTypeList.front();
}
