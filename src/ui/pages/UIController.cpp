/*
 * Turns the page table into one mutable record per id, which opens write their data to and pages
 * keep as their UiData.
 */
#include "ui/pages/UIController.h"

#include "foundation/assets/ResLoader.h"
#include "ui/pages/UIConfig.h"

void UIController::Init() {
    for (const UIConfig::PageRow& row : UIConfig::Rows()) {
        Register({row.id, row.name, ResLoader::TemplateKey(fmt::format("UI/{}{}", row.folder, row.name)), row.popupType,
                  row.layerType});
    }
}

void UIController::Register(UIData data) {
    const int id = data.ID;
    if (!uiMap.emplace(id, std::move(data)).second) LogManager::LogError(fmt::format("Error Same ID = {}", id));
}

Checked<UIData> UIController::GetUIData(int uiId) {
    // A map never moves its entries, so this address stays good while further rows are registered.
    if (uiMap.contains(uiId)) return &uiMap[uiId];
    LogManager::LogError(fmt::format("Error None ID = {}", uiId));
    return nullptr;
}
