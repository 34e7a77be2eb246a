#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "ingame/props/PropTypes.h"
#include "ui/controls/AButton.h"

/// One prop button at the bottom of the game page: the prop's name, and a badge with the count, or one that invites
/// the player to get more.
class PropItem : public Component {
public:
    ::PropType PropType = ::PropType::None;
    Ref<AButton> button;
    Ref<Animator> anim;  ///< optional
    Ref<Label> nameText;
    Ref<Node> numObj;
    Ref<Label> numText;
    Ref<Node> addObj, lockObj;
    /// The count's colour when the prop can take effect now, and when it cannot.
    Color numFontMat1 = kWhite, numFontMat2 = Color(0.75f, 0.78f, 0.85f, 1);
    FIELDS(PropType, button, anim, nameText, numObj, numText, addObj, lockObj, numFontMat1, numFontMat2)

    /// Every effect under the button; a refresh switches them all off.
    std::vector<Ref<MeshEffect>> imageEffects;
    enum State { Locked, HasItems, NoItems };
    int state = NoItems;
    bool canUse = true;

    ItemId GetItemId() const { return Props::ItemOf(PropType); }
    void Init() { UpdateUI(); }
    void UpdateUI();
    /// After a prop was used.
    void UpdateProp() { UpdateUI(); }
    /// After the count of an item changed: this button's own, or another's.
    void UpdateItem(int itemId);
    void UpdateName();
    void PlayAnim();
    void StopAnim();
    void OnBtnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
