/*
 * Shows the current level's picture on the game page and fills it as the level advances. Init
 * binds the sprites and resets the fill, SetProgress then moves the fill and its percentage
 * together, and Play sends root on a flight and brings it home.
 */
#include "events_pass/album/GameCollectItem.h"

#include "engine/tween/Tweens.h"
#include "events_pass/album/CollectTypes.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(GameCollectItem);

namespace {

constexpr int kPercentText = 5002;
constexpr float kFlightSeconds = 1;
/// Above the rest of the game page while it flies.
constexpr int kFlyingOrder = 10;

}  // namespace

void GameCollectItem::OnCreate() {
    if (maskRect) maskRect->fill = Image::Fill::Bottom;
    if (btn) btn->onClick.Add(this, [] { Pages().PushView(UIConfig::UICollectPage, UICollectPageVo{}); });
}

void GameCollectItem::Init() {
    const int level = LevelController::instance().LevelId();
    const auto row = GlobalConfig::GetLevelCfg(level);
    // Decided on each Init, so a widget hidden for one level comes back for the next that has a
    // row.
    node->SetActive(static_cast<bool>(row));
    if (!row) {
        FerolinLogger::LogWarning(fmt::format("无对应level：{}", level));
        return;
    }
    ResLoader::LoadSpriteAtlasCollect(
        WhileAlive([this, sprite = row->icon_path](const std::shared_ptr<SpriteAtlas>& atlas) {
            if (!atlas) return;
            for (const Ref<Image>& image : {icon, icon2}) {
                if (image) image->sprite = atlas->GetSprite(sprite);
            }
        }));
    SetProgress(0);
}

void GameCollectItem::SetProgress(float fraction) {
    if (maskRect) maskRect->fillAmount = fraction;
    // Rounded to the nearest whole number: a fraction of 0.456 shows as 46.
    if (text) text->SetText(Localised(kPercentText, static_cast<int>(std::lround(fraction * 100))));
}

void GameCollectItem::Play(Vec3 worldPosition, Action callback) {
    if (canvas) {
        canvas->SetEnabled(true);
        canvas->overrideSorting = true;
        canvas->sortingOrder = kFlyingOrder;
    }
    // Stops a flight still under way, so that two tweens never pull root at once.
    Tweens::Kill(root);
    // The canvas gives up its raised order and root returns to its local origin before the
    // callback runs, so the callback finds the widget at rest.
    Tweens::Move(root, worldPosition, kFlightSeconds).OnComplete(WhileAlive([this, callback = std::move(callback)] {
        if (canvas) {
            canvas->sortingOrder = 0;
            canvas->overrideSorting = false;
        }
        root->SetLocalPosition(Vec3(0));
        if (callback) callback();
    }));
}

void GameCollectItem::SetCanvasOSActive(bool active) {
    if (canvas) canvas->overrideSorting = active;
}
