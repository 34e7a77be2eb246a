/*
 * Fills the region picker with one row for each region of the table and carries a choice through.
 * A tap hands the new region to RankingController, whose change event comes back to the page. The
 * page then refreshes every row, so the old mark goes off as the new one goes on, and closes after
 * a short wait.
 */
#include "events_pass/ranking/UIHomeChangeAreaPage.h"

#include "engine/scene/Template.h"
#include "events_pass/ranking/RankingController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(ChangeAreaItem);
REGISTER_COMPONENT(UIHomeChangeAreaPage);

void ChangeAreaItem::InitEvent() {
    btn->SetClickCallback([this] {
        // A tap on the region already chosen does nothing: no save, no event, and the page stays
        // open.
        if (RankingController::instance().GetOwnerAreaId() != id) RankingController::instance().SetOWnerAreaId(id);
    });
}

void ChangeAreaItem::Init(int areaId, const std::string& name) {
    id = areaId;
    text1->SetText(name);
    text2->SetText(name);
    Refresh();
}

void ChangeAreaItem::Refresh() {
    const bool chosen = RankingController::instance().GetOwnerAreaId() == id;
    onObj->SetActive(chosen);
    offObj->SetActive(!chosen);
}

void UIHomeChangeAreaPage::InitEvent() {
    UIBase::InitEvent();
    Bus().Register(EventId_Home_ChangeArea, this, [this] { OnChangeArea(); });
    const Ref<Node> itemObj = Child("Panel/Scroll View/Viewport/Content/Item");
    // This node is only the pattern for the copies, so it stays hidden while each copy is switched
    // on.
    itemObj->SetActive(false);
    for (const auto& region : ConfigData::game_ranking->GetAll()) {
        const Ref<Node> row = Instantiate(itemObj, itemObj->Parent());
        row->SetActive(true);
        const Ref<ChangeAreaItem> item = row->Get<ChangeAreaItem>();
        item->Init(region->id, LanguageManager::GetLanguageTxt(region->language_id));
        list.push_back(item);
    }
    for (const char* path : {"Mask", "Panel/CloseBtn"}) Child<AButton>(path)->SetClickCallback([this] { Close(); });
    UiData->IsDestroy = true;
}

void UIHomeChangeAreaPage::OnChangeArea() {
    for (const Ref<ChangeAreaItem>& item : list) item->Refresh();
    Run([this]() -> Task {
        co_await RealSeconds(kCloseDelay);
        Close();
    });
}
