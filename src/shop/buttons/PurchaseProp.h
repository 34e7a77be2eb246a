#pragma once

#include "engine/canvas/Label.h"
#include "shop/purchase/ShopController.h"
#include "ui/controls/AButton.h"

/// The buy button of every pack: it shows the row's price and buys the row when tapped.
class PurchaseProp : public Component {
public:
    /// Bought without a scene of its own, a pack counts as bought in the shop.
    static constexpr const char* kDefaultScene = "Shop";

    void SetData(const Game_ShopCfg* cfg, const std::string& scene = "");
    /// The same for a row of the shop table by its id.
    void SetData(int id, const std::string& scene = "");
    void SetSuccessCB(ShopController::Completion cb) { successCB = std::move(cb); }
    void SetTempScene(const std::string& scene) { tempScene = scene; }
    const Game_ShopCfg* Row() const { return data; }
    void Buy();

protected:
    void OnCreate() override;

private:
    Ref<Label> price;
    Ref<AButton> btnBuy;
    ShopController::Completion successCB;
    const Game_ShopCfg* data = nullptr;
    std::string tempScene;
};
