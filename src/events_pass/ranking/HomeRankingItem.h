#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Effects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "events_pass/ranking/RankingTypes.h"
#include "ui/controls/AButton.h"
#include "ui/pages/ASceneComponent.h"

/// One region of the home page's ranking strip: its place, its name and today's levels passed, with a small crowd
/// of players' faces that pop in one after another. The player's own region has its own colours, wears the player's
/// avatar and leads to the avatar page.
class HomeRankingItem : public ASceneComponent {
public:
    /// [0] for another region, [1] for the player's own.
    std::vector<Ref<Node>> bgs, titles;
    Ref<Label> rankText, dayText, nameText, numText, tipText;
    std::vector<Ref<Image>> otherSkins;
    Ref<Image> ownerSkinImage;
    Ref<ShineEffect> ownerEffect;
    Ref<ShadowEffect> ownerShadow;
    Ref<Node> talkTran;
    Ref<AButton> ownerBtn;

    FIELDS(bgs, titles, rankText, dayText, nameText, numText, tipText, otherSkins, ownerSkinImage, ownerEffect,
           ownerShadow, talkTran, ownerBtn)

    /// The cells that are enabled now, in the order they were enabled.
    static inline std::vector<Ref<HomeRankingItem>> HomeRankingItemList;

    void UpdateContent(const HomeRankingItemData& row);
    /// -1 without a row.
    int Id() const { return data ? data->Info.id : -1; }
    void UpdateUI();

protected:
    void InitEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOwn() const;
    /// Every picture that pops in, the speech bubble included.
    std::vector<Ref<Node>> Faces() const;
    void UpdateTexts();
    Task ShowFaces(bool own);

    std::optional<HomeRankingItemData> data;
    TaskHandle faces;
};
