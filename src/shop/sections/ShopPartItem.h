#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "shop/buttons/PurchaseProp.h"
#include "shop/giftpack/GiftBottomContainer.h"
#include "ui/pages/ASceneComponent.h"

/// The body of one shop section: it lays out the section's rows in a look of its own, and may hide its frame.
class ShopPartItem : public ASceneComponent {
public:
    /// The purchase scene that the body's buy buttons report; the template may set one.
    std::string scene;
    FIELDS(scene)

    virtual void SetData(const std::vector<int>& configIds, Ref<Node> parent);
    virtual void Refresh() {}
    virtual void UpdateLanguage() {}
    void ParentHandle(bool isactive);

protected:
    /// Logs the section's first id when none of its rows is in the table.
    bool HasRows() const;
    /// Shows the frame while the first row may still be bought.
    void CheckFirstRow();
    static std::string NameOf(const Game_ShopCfg& row);
    /// The label of the node of that name at any depth below `root`, if there is one.
    static Ref<Label> LabelNamed(const Ref<Node>& root, std::string_view name);
    /// A copy of `cellTemplate` under `holder` with the item's icon on "icon" and "x" and the amount on its label.
    static Ref<Node> AddReward(const Ref<Node>& cellTemplate, const Ref<Node>& holder, int item, int amount);

    std::vector<int> Ids;
    std::vector<const Game_ShopCfg*> cfgs;  ///< in the table's order
    Ref<Node> parent;
};

/// One big offer: its title, its rewards in two rows (props apart from the rest), and up to two buy buttons.
class ShopPartItem_TopPack : public ShopPartItem {
public:
    Ref<Label> title, rate, zhekoutext;
    Ref<Image> titleBg, icon;
    std::vector<Ref<Node>> rewardRoots, rewardTemplates;
    std::vector<Ref<PurchaseProp>> buyButtons;
    FIELDS_AFTER(ShopPartItem, title, rate, zhekoutext, titleBg, icon, rewardRoots, rewardTemplates, buyButtons)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void UpdateLanguage() override;

protected:
    void InitEvent() override;
};

/// A pair of offers, each with its own title and button; the rewards shown are the first's.
class ShopPartItem_TopPack2 : public ShopPartItem {
public:
    Ref<Label> title, title2;
    Ref<Node> rewardRoot, rewardTemplate;
    std::vector<Ref<PurchaseProp>> buyButtons;
    FIELDS_AFTER(ShopPartItem, title, title2, rewardRoot, rewardTemplate, buyButtons)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void UpdateLanguage() override;

protected:
    void InitEvent() override;
};

/// A column of offers, one child of `holder` for each row, with its cards counted apart.
class ShopPartItem_TopPack3 : public ShopPartItem {
public:
    Ref<Node> holder, rewardTemplate;
    FIELDS_AFTER(ShopPartItem, holder, rewardTemplate)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void UpdateLanguage() override;

protected:
    void InitEvent() override;
};

/// A grid of plain packs, one child of "Content" for each row. It never hides.
class ShopPartItem_OtherPack : public ShopPartItem {
public:
    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void UpdateLanguage() override { Fill(); }

private:
    void Fill();
};

/// The packs that stop advertisements, shown until one is held.
class ShopPartItem_ADFreePack : public ShopPartItem {
public:
    /// The row each button sells; the second shows its universal cards on `FreePack2`.
    std::vector<int> goodsIds;
    std::vector<Ref<PurchaseProp>> goodsProps;
    Ref<Label> FreePack2;
    FIELDS_AFTER(ShopPartItem, goodsIds, goodsProps, FreePack2)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;

private:
    void Status();
};

/// A section around a gift-pack carousel, which hides once nothing in it can be bought.
class ShopPartItem_GunLun : public ShopPartItem {
public:
    Ref<GiftBottomContainer> container;
    FIELDS_AFTER(ShopPartItem, container)

    void SetData(const std::vector<int>& configIds, Ref<Node> parent) override;
    void Refresh() override;

private:
    Task Build();
};

/// The same, without looking again when the shop reopens.
class ShopPartItem_GunLun2 : public ShopPartItem_GunLun {
public:
    void Refresh() override {}
};
