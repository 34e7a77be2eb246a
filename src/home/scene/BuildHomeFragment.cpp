/*
 * Cuts and bounces a single mesh. Axis, fill and rim reach the shader through the renderer's
 * per-slot overrides, and SetFill also remembers its value, which is where DoFill begins. Fill and
 * bounce each keep their own tween, so restarting one leaves the other running.
 */
#include "home/scene/BuildHomeFragment.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(BuildHomeFragment);

namespace {

constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.05f;  ///< each way

}  // namespace

void BuildHomeFragment::Init() { Effects.clear(); }

Ref<MeshRenderer> BuildHomeFragment::Renderer() {
    // Looked up on first use and kept; while none is found, each call tries again.
    if (!_renderer) _renderer = node->Get<MeshRenderer>();
    return _renderer;
}

void BuildHomeFragment::EachSlot(const std::function<void(PropertyBlock&)>& change) {
    const Ref<MeshRenderer> renderer = Renderer();
    if (!renderer) return;
    for (size_t slot = 0; slot < std::max<size_t>(renderer->materials.size(), 1); ++slot)
        change(renderer->Overrides(slot));
}

void BuildHomeFragment::SetFillSpace(const Ref<Node>& space) {
    if (const Ref<MeshRenderer> renderer = Renderer()) renderer->fillSpace = space;
}

void BuildHomeFragment::SetDissolveDirection(int direction) {
    dissolveDirection = direction;
    EachSlot(
        [&](PropertyBlock& block) { block.SetFloat("_DissolveDirection", static_cast<float>(dissolveDirection)); });
}

void BuildHomeFragment::SetFill(float fill) {
    CurrentFill = fill;
    EachSlot([&](PropertyBlock& block) {
        block.SetFloat("_Fill", CurrentFill);
        block.SetFloat("_Borderwidth", BorderWidth);
        block.SetColor("_Bordercolor", BorderColor);
    });
}

// From the fill last shown, so that a fill set at once is where the next tween begins.
Tween BuildHomeFragment::DoFill(float targetFill, float duration) {
    const Ref<BuildHomeFragment> self = this;
    // Two fill tweens at once would overwrite each other's value, so the old one ends first and
    // the new one takes over from the fill it reached.
    fillTween.Kill();
    return fillTween = Tweens::Value(self, CurrentFill, targetFill, duration, [self](float value) {
               if (self) self->SetFill(value);
           });
}

void BuildHomeFragment::TriggerBounce() {
    // A quick second tap cuts the running bounce short; the new one grows from whatever scale was
    // reached and still ends at 1.
    bounceTween.Kill();
    bounceTween = Tweens::Sequence(node)
                      .Append(Tweens::Scale(node, kBounceScale, kBounceSeconds))
                      .Append(Tweens::Scale(node, 1, kBounceSeconds));
}

// Nothing in the game calls these.

void BuildHomeFragment::SetProgress(float progress) { SetFill(FillBegin + Clamp01(progress) * (FillEnd - FillBegin)); }

// The clamp keeps the axis a valid index: a direction of 5 reads z, and -1 reads x.
float BuildHomeFragment::GetOffset() const { return node->Position()[std::clamp(dissolveDirection, 0, 2)]; }
