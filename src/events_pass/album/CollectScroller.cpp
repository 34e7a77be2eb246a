#include "events_pass/album/CollectScroller.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "ingame/result/UIGameWinPage3.h"

REGISTER_COMPONENT(CollectItemChild);
REGISTER_COMPONENT(CollectItemRow);
REGISTER_COMPONENT(CollectScroller);

bool CollectItemChild::IsUnlocked() const {
    return std::ranges::count(Saved<PlayerSaveData>().collectUnlockList, Id) > 0 && Id != UIGameWinPage3::LockId;
}

void CollectItemChild::Init(int levelId) {
    Id = levelId;
    node->SetActive(Id != -1);
    if (Id == -1) return;
    Child<Label>("Num")->SetText(std::to_string(Id));
    Child("Lock")->SetActive(!IsUnlocked());
    Child("Done")->SetActive(IsUnlocked());
}

void CollectItemRow::DataChange() {
    const std::vector<Ref<CollectItemChild>> cells = node->GetAllInChildren<CollectItemChild>(true);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(i < Data().ids.size() ? Data().ids[i] : -1);
}

void CollectScroller::UpdateData(const std::vector<CollectItemData>& rows) {
    rowCount = static_cast<int>(rows.size());
    RefreshData(std::vector<Payload>(rows.begin(), rows.end()));
}

void CollectScroller::JumpTo(int index) {
    if (rowCount <= 1) return SetPosition(0);
    SetPosition(std::clamp(static_cast<float>(index) / static_cast<float>(rowCount - 1), 0.0f, 1.0f));
}
