#pragma once

#include "shop/page/ShopPartItemCell.h"
#include "ui/pages/UIBase.h"

/// The rows that a shop page shows in each section, by section index; an empty list has no section.
using ShopSections = std::array<std::vector<int>, ShopPartItemCell::shopTitle.size()>;

/// A shop page: a scrolling column of sections, built once on the first open.
class ShopPageBase : public UIBase {
protected:
    /// Makes a frame for each section that has rows under `root`'s scroll view; false when they were made before.
    bool BuildSections(const ShopSections& sections, const Ref<Node>& root);

    std::vector<Ref<ShopPartItemCell>> frames;
};

/// The shop that the game opens: every pack on sale, from the special offer down to the bags of nuts. The home page's
/// edge groups slide away before it rises, and back as it closes.
class UIShopFullPage : public ShopPageBase {
public:
    static const ShopSections kSections;

    void InitEvent() override;
    void InitView() override;
    void Preload(Action cb) override;
    void RemoveView() override;

private:
    Task ClearTheHome();

    /// While the home page's groups slide away before an open.
    TaskHandle clearing;
};

/// A smaller shop that slides up from the bottom.
class UIShopPage : public ShopPageBase {
public:
    static const ShopSections kSections;

    void InitEvent() override;
    void InitView() override;

protected:
    /// Stops a slide that is under way, and frees the input that it held.
    void OnDisable() override;

private:
    void Slide(float y, float seconds, Action done);
};
