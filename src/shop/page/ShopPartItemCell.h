#pragma once

#include "engine/canvas/ScrollRect.h"
#include "shop/sections/ShopPartItem.h"

struct ShopPartItemData {
    std::vector<int> Ids;
    int index = 0;
    Ref<ScrollRect> parentScrollRect;
};

/// The frame of one shop section: its ribbon title and the body that suits the section.
class ShopPartItemCell : public ASceneComponent {
public:
    Ref<Label> titleText;
    Ref<Image> title_Bg;
    Ref<Node> Content;
    /// The body of each section, by index.
    std::vector<Ref<Node>> bodies;
    std::vector<std::string> bgs;  ///< title backgrounds; the first is used
    FIELDS(titleText, title_Bg, Content, bodies, bgs)

    /// The titles by section index.
    static constexpr std::array<int, 5> shopTitle{7101, 7103, 7106, 7102, 7104};

    void SetData(const ShopPartItemData& data);
    /// The first body under the frame, shown or not.
    Ref<ShopPartItem> Body() const;

protected:
    void OnEnable() override;

private:
    void FillTitle();

    ShopPartItemData data;
    bool isSetData = false;
    int languageId = -1;
};
