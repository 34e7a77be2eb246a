#pragma once

#include "ui/pages/ASceneComponent.h"

/// The frame round an avatar. The player's own frame follows the pass bought: the plain look, the basic pass's or
/// the premium pass's, while the pass is on. Others' frames are set from outside.
class SkinFrameItem : public ASceneComponent {
public:
    /// The looks, plainest first; exactly one shows.
    std::vector<Ref<Node>> bgTrans;
    /// Whether this is the frame of the player's own avatar.
    bool isOwn = true;
    FIELDS(bgTrans, isOwn)

    /// Shows that look, held to the looks there are.
    void SetFrame(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};
