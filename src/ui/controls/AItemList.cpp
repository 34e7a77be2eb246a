/*
 * Keeps one active view per datum and recycles the surplus. RefreshData first matches the number
 * of views to the data, then RefreshItemData hands the data out by index, so view i shows datum i.
 * Views given up wait in itemGoPool, inactive and detached, until GetItem takes them again.
 */
#include "ui/controls/AItemList.h"

#include "engine/scene/Template.h"
#include "ui/controls/AToggle.h"

REGISTER_COMPONENT(AItemList);

void AItemList::RefreshData(std::vector<Payload> ds) {
    datas = std::move(ds);
    while (itemGoList.size() < datas.size()) itemGoList.push_back(GetItem());
    // Surplus views leave from the back: going from 5 data to 3 gives up views 4 and 3, while 0 to
    // 2 keep their places.
    for (; itemGoList.size() > datas.size(); itemGoList.pop_back()) RemoveItem(itemGoList.back());
    RefreshItemData();
}

void AItemList::RefreshItemData() {
    for (size_t i = 0; i < datas.size(); ++i) {
        itemGoList[i]->SetSubData(datas[i]);
        if (cb) WireTap(itemGoList[i]);
    }
}

Ref<IAItemRenderer> AItemList::GetItem() {
    if (itemGoPool.empty()) itemGoPool.push_back(Instantiate(itemGo, node)->Get<IAItemRenderer>());
    const Ref<IAItemRenderer> item = itemGoPool.front();
    itemGoPool.erase(itemGoPool.begin());
    item->node->SetParent(node, false);
    item->node->SetActive(true);
    return item;
}

void AItemList::RemoveItem(const Ref<IAItemRenderer>& item) {
    item->node->SetActive(false);
    item->node->SetParent(nullptr, false);
    itemGoPool.push_back(item);
}

void AItemList::WireTap(const Ref<IAItemRenderer>& item) {
    // cb is tested again at the tap, since DestroyView or an empty SetItemTap may have cleared it
    // after the wiring.
    const std::function<void(Ref<IAItemRenderer>)> OnItemTap = WhileAlive([this](const Ref<IAItemRenderer>& tapped) {
        if (cb) cb(tapped);
    });
    if (const Ref<AButton> button = item->node->Get<AButton>()) {
        button->SetClickCallback(OnItemTap, item);
    } else if (const Ref<AToggle> toggle = item->node->Get<AToggle>()) {
        if (node->Get<ToggleGroup>()) toggle->group = node;
        toggle->SetClickCallback(OnItemTap, item);
    }
}

void AItemList::SetDefaultItemTap(int index) {
    // SetDefaultItemTapTo passes the size of the data when nothing matches, such as 3 for three
    // data, and that index ends here.
    if (index < 0 || index >= std::ssize(itemGoList)) return;
    const Ref<Node> item = itemGoList[index]->node;
    if (const Ref<AButton> button = item->Get<AButton>()) button->OnClickFunction();
    if (const Ref<AToggle> toggle = item->Get<AToggle>()) toggle->TouchCallback();
}

void AItemList::DestroyView() {
    ASceneComponent::DestroyView();
    for (auto* items : {&itemGoPool, &itemGoList}) {
        for (const Ref<IAItemRenderer>& item : std::exchange(*items, {})) {
            if (item) item->node->Destroy();
        }
    }
    datas.clear();
    cb = nullptr;
}
