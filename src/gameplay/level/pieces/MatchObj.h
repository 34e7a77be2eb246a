#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "gameplay/level/pieces/LevelTypes.h"

/// A colour box with three shaped slots. It takes screws of its colour, and when full it closes and leaves.
class MatchObj : public Component {
public:
    Ref<MeshRenderer> bgSprite;        ///< the body
    std::vector<Ref<Node>> slotTrans;  ///< each with the children "hole_01" and "hole_shape"
    Ref<MeshRenderer> bgBlockSprite;   ///< the lid
    FIELDS(bgSprite, slotTrans, bgBlockSprite)

    std::vector<Ref<MeshRenderer>> slotSpriteList, slotShapeSpriteList;
    std::vector<MatchSoltInfo> slotInfoList;

    MatchColorType ColorType() const { return colorType; }
    bool IsDestroy() const { return isDestroy; }
    int NailNum() const;

    void Init(MatchColorType colorType, std::vector<MatchSoltInfo> slotInfoList);
    void RefreshUI();
    /// Takes the screw into the first free slot of its shape, from this moment on.
    bool AddNail(const Ref<NailObj>& nail, MatchResult& result);
    bool IsMatch(MatchColorType colorType, MatchShapeType shapeType) const;
    bool IsFull() const;
    /// Closes the lid, squashes, and rises away; `callback` runs as the rise begins.
    void PlayDestroy(Action callback);

protected:
    void OnDisable() override;

private:
    MatchColorType colorType = MatchColorType::None;
    bool isDestroy = false;
};
