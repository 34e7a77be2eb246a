#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

/// One mesh piece of a house's step. It is cut by the fill shader along its area's axis, with a rim at the cut.
class BuildHomeFragment : public Component {
public:
    /// Where along the axis the piece starts and ends, in the house's own units.
    float FillBegin = 0, FillEnd = 1;
    /// The value last written to the shader; a fill tween starts from it.
    float CurrentFill = 0;
    Color BorderColor{1, 0.92156863f, 0.015686275f, 1};
    float BorderWidth = 2;
    /// The "TX" effects that belong to this piece, shown while its step celebrates.
    std::vector<Ref<Node>> Effects;

    FIELDS(FillBegin, FillEnd, BorderColor, BorderWidth)

    /// Forgets the effects; the area gathers them again.
    void Init();
    /// Measures the fill in this space from now on.
    void SetFillSpace(const Ref<Node>& space);
    void SetDissolveDirection(int direction);
    void SetFill(float fill);
    Tween DoFill(float targetFill, float duration);
    void TriggerBounce();
    Ref<MeshRenderer> Renderer();

    // Nothing in the game calls these.
    /// 0 to 1 between the piece's own start and end.
    void SetProgress(float progress);
    /// The piece's world position along its area's axis.
    float GetOffset() const;
    /// The fill shown now becomes where the piece starts, or ends.
    void SetFillBegin() { FillBegin = CurrentFill; }
    void SetFillEnd() { FillEnd = CurrentFill; }

private:
    /// Applies a change to the overrides of every material slot.
    void EachSlot(const std::function<void(PropertyBlock&)>& change);

    Ref<MeshRenderer> _renderer;
    int dissolveDirection = 1;  ///< 0 x, 1 y, 2 z
    Tween bounceTween, fillTween;
};
