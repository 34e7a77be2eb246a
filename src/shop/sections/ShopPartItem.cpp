/*
 * Holds what the shop sections share: picking their rows from the table, showing or hiding the
 * frame, and finding labels and building reward cells. Derived sections call SetData before they
 * read cfgs.
 */
#include "shop/sections/ShopPartItem.h"

#include "engine/scene/Template.h"
#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "ui/reward/RewardItem.h"

REGISTER_COMPONENT(ShopPartItem);

void ShopPartItem::SetData(const std::vector<int>& configIds, Ref<Node> frame) {
    Ids = configIds;
    parent = std::move(frame);
    cfgs.clear();
    // Walking the table rather than the ids means that ids 12 and 10 give rows 10 and 12, a
    // repeated id gives one row, and an unknown id gives none. The pointers refer to the table's
    // own rows.
    for (const auto& row : ConfigData::game_shop->GetAllNoSort()) {
        if (std::ranges::count(Ids, row->id) > 0) cfgs.push_back(&*row);
    }
}

void ShopPartItem::ParentHandle(bool isactive) {
    if (parent) parent->SetActive(isactive);
}

bool ShopPartItem::HasRows() const {
    if (!cfgs.empty()) return true;
    LogManager::LogError(fmt::format("{}?????????", Ids.empty() ? 0 : Ids.front()));
    return false;
}

void ShopPartItem::CheckFirstRow() {
    // The empty check comes first because front() needs a row; a section without rows is hidden.
    ParentHandle(!cfgs.empty() && ShopController::instance().CheckCanBuy(*cfgs.front()));
}

std::string ShopPartItem::NameOf(const Game_ShopCfg& row) {
    // Name holds a text id in digits, not the text itself.
    return row.Name.empty() ? "" : LanguageManager::GetLanguageTxt(std::atoi(row.Name.c_str()));
}

Ref<Label> ShopPartItem::LabelNamed(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> found = root->FindByName(name);
    return found ? found->Get<Label>() : nullptr;
}

Ref<Node> ShopPartItem::AddReward(const Ref<Node>& cellTemplate, const Ref<Node>& holder, int item, int amount) {
    const Ref<Node> cell = Instantiate(cellTemplate, holder);
    cell->SetActive(true);
    if (const Ref<Image> icon = cell->Get<Image>("icon")) ShowItemIcon(icon, item);
    if (const Ref<Label> count = cell->GetInChildren<Label>(true)) count->SetText("x" + std::to_string(amount));
    return cell;
}
