/*
 * Sizes the row of markers to the level and lights one marker for each layer event. Init collects
 * the markers once, shows those the level needs and starts again at marker 0; each event then
 * plays the marker at currentId and moves on. Each marker owns its animation and ends it when
 * disabled.
 */
#include "ingame/hud/GameLayerItem.h"

#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"

REGISTER_COMPONENT(GameLayerItemChild);
REGISTER_COMPONENT(GameLayerItem);

namespace {

constexpr float kFillSeconds = 0.5f, kTurnSeconds = 0.5f, kLightAt = 0.8f, kLightSeconds = 0.25f, kTurnDegrees = 45;

}  // namespace

void GameLayerItemChild::Init(int index) {
    id = index;
    if (line) line->SetActive(id > 0);
    if (lineFill) lineFill->fillAmount = 0;
    if (offCg) offCg->alpha = 1;
    if (onCg) onCg->alpha = 0;
    if (content) content->SetLocalEuler(Vec3(0));
}

void GameLayerItemChild::PlayFill() {
    // The sequence is kept after it ends, so a later call replays it rather than building a second
    // one.
    if (seq.IsActive()) return seq.Restart();
    seq = Tweens::Sequence(this).Keep();
    seq.Append(Tweens::Fill(lineFill, 1, kFillSeconds).SetEase(Ease::Linear));
    seq.Append(Tweens::LocalRotate(content, {0, 0, kTurnDegrees}, kTurnSeconds));
    // Placed by time from the start, not after the turn: the line fills until 0.5 s, the badge
    // turns until 1.0 s, and the looks cross over from 0.8 to 1.05 s.
    seq.Insert(kLightAt, Tweens::Fade(offCg, 0, kLightSeconds));
    seq.Insert(kLightAt, Tweens::Fade(onCg, 1, kLightSeconds));
}

void GameLayerItemChild::OnDisable() {
    seq.Kill();
    Tweens::Kill(node);
}

void GameLayerItem::Init() {
    const auto row = GlobalConfig::GetLevelCfg(LevelController::instance().GetRealLevId());
    const int layers = row ? static_cast<int>(Text::Split(row->info_scale, '|').size()) : 0;
    if (list.empty()) {
        list = node->GetAllInChildren<GameLayerItemChild>(true);
        std::ranges::reverse(list);
    }
    // "a|b" would need a single marker, and the row is then hidden; "a|b|c" shows markers 0 and 1.
    // A level without a row counts as no layers.
    if (layers - 1 <= 1) {
        for (const Ref<GameLayerItemChild>& marker : list) marker->node->SetActive(false);
        return;
    }
    if (layers - 1 > static_cast<int>(list.size())) return LogManager::LogError("Layer超出最大上限");
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        list[i]->node->SetActive(i < layers - 1);
        if (i < layers - 1) list[i]->Init(i);
    }
    currentId = 0;
}

void GameLayerItem::OnEnable() {
    Bus().Register(EventId_Game_UpdateLayerItem, this, [this] {
        if (currentId < static_cast<int>(list.size()) && list[currentId]->node->IsActiveInHierarchy()) {
            list[currentId]->PlayFill();
        }
        // Moves on even when no marker was played, so the index stays in step with the events.
        ++currentId;
    });
}

void GameLayerItem::OnDisable() { Bus().unRegister(this); }
