/*
 * Fills the album's rows and finds pictures in them. CollectItem hands each slot's level id to a
 * CollectItemChild, which looks up the level and draws it as won or as a silhouette. A cell
 * redraws on Init, and again on EventId_Collect_ItemChildUpdate while it is enabled.
 */
#include "events_pass/album/CollectScroller.h"

#include "events_pass/album/CollectController.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "ingame/result/UIGameWinPage3.h"

REGISTER_COMPONENT(CollectItemChild);
REGISTER_COMPONENT(CollectItem);
REGISTER_COMPONENT(CollectScroller);

namespace {

/// Pictures up to this one stand in the rows that show without scrolling.
constexpr int kPicturesInFirstSight = 4;

}  // namespace

void CollectItemChild::Init(int id) {
    Id = id;
    cfg = GlobalConfig::GetLevelCfg(id);
    UpdateUI();
}

void CollectItemChild::UpdateUI() {
    if (!cfg) return;
    // The picture named by LockId stays a silhouette although its level may already be unlocked.
    // Once LockId has changed, the cell needs another UpdateUI to show its colours.
    isUnlock = CollectController::instance().IsUnlock(cfg->id) && cfg->id != UIGameWinPage3::LockId;
    if (text) text->SetText(Localised(cfg->language_id));
    for (const Ref<Node>& star : stars) {
        if (star) star->SetActive(isUnlock);
    }
    if (!icon) return;
    // A picture not yet won shows as a silhouette of itself.
    icon->color = isUnlock ? kWhite : kBlack;
    ResLoader::LoadSpriteAtlasCollect(
        WhileAlive([this, sprite = cfg->icon_path](const std::shared_ptr<SpriteAtlas>& atlas) {
            if (icon && atlas) icon->sprite = atlas->GetSprite(sprite);
        }));
}

void CollectItemChild::OnEnable() {
    Bus().Register(EventId_Collect_ItemChildUpdate, this, [this] { UpdateUI(); });
}

void CollectItemChild::OnDisable() { Bus().unRegister(EventId_Collect_ItemChildUpdate, this); }

void CollectItem::UpdateContent(const CollectItemData& row) {
    // The cells are looked up on the first row shown and then reused; their order decides which
    // one takes which slot.
    if (childs.empty()) childs = node->GetAllInChildren<CollectItemChild>(true);
    for (size_t i = 0; i < childs.size(); ++i) {
        const bool shown = i < row.Ids.size() && row.Ids[i] > 0;
        childs[i]->node->SetActive(shown);
        if (shown) childs[i]->Init(row.Ids[i]);
    }
}

void CollectScroller::ShowPicture(int id) {
    // This compares the id itself, not a row. With ids counted from 1, picture 4 stays at the top,
    // while picture 7 is found in row 3 and centred.
    if (id <= kPicturesInFirstSight) return SetPosition(0);
    const auto holds = [id](const CollectItemData& row) { return std::ranges::count(row.Ids, id) > 0; };
    const auto row = std::ranges::find_if(rows, holds);
    if (row == rows.end()) return SetPosition(0);
    JumpTo(row->Index, Alignment::Middle);
}

Vec3 CellPosition(const Ref<Node>& root, int levelId) {
    for (const Ref<CollectItemChild>& cell : root->GetAllInChildren<CollectItemChild>(true)) {
        if (cell->Id == levelId) return cell->node->Position();
    }
    LogManager::LogWarning(fmt::format("找不到LockId:{}", levelId));
    return Vec3(0);
}
