#pragma once

#include <map>

#include "shop/giftpack/GiftBottom.h"

/// Builds the gift bottom that its page asks for, anew on each Init.
class GiftBottomContainer : public ASceneComponent {
public:
    GiftBottomType BottomType = GiftBottomType::Large;
    UIGiftPackType GiftPackType = UIGiftPackType::None;
    std::string Scene;
    FIELDS(BottomType, GiftPackType, Scene)

    /// Done when the new bottom is filled, or when its template could not be loaded.
    Task Init();
    bool CheckIsShow() const { return !OfferedPacks(GiftPackType).empty(); }
    Ref<GiftBottom> GetGiftBottom() const;
    void ChangeType(UIGiftPackType type) { GiftPackType = type; }
    void OnRemove();

private:
    void Retire(const Ref<GiftBottom>& bottom);

    std::map<UIGiftPackType, Ref<GiftBottom>> activeGiftBottoms;
    Ref<GiftBottom> CurrentGiftBottom;
};
