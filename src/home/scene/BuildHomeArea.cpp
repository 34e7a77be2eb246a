/*
 * Drives the pieces of one build step as a group. Init has to run first: it gathers the pieces,
 * effects and animators and merges the pieces' fill ranges into one, which
 * SetTotalFragmentProgress uses to turn a share into a cut position. A reveal comes at once or as
 * a staggered pop, and both bring the pieces to scale 1. Jump, animators and effects are separate
 * calls, so the caller sets the order of the celebration.
 */
#include "home/scene/BuildHomeArea.h"

#include <limits>

#include "engine/tween/Tweens.h"
#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(BuildHomeArea);

namespace {

constexpr float kFillSeconds = 0.5f;
/// Pushes a full step's fill far past every piece, so that no rim is left on it.
constexpr float kBeyondFull = 100;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopGap = 0.2f;
constexpr float kEffectSeconds = 2;

}  // namespace

void BuildHomeArea::Init(const Ref<Node>& fillSpace) {
    buildObjAndTXs = node->GetAllInChildren<BuildHomeFragment>(true);
    Animations = node->GetAllInChildren<Animator>(true);
    // Held still until PlayAnim switches them on.
    for (const Ref<Animator>& animation : Animations) animation->SetEnabled(false);
    // The range starts inverted so that the first piece sets both ends: pieces spanning 0 to 2 and
    // 1 to 5 merge into 0 to 5.
    FillBegin = std::numeric_limits<float>::max();
    FillEnd = std::numeric_limits<float>::lowest();
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        piece->Init();
        piece->SetFillSpace(fillSpace);
        FillBegin = std::min(FillBegin, piece->FillBegin);
        FillEnd = std::max(FillEnd, piece->FillEnd);
    }
    // Without pieces the range would stay inverted at the float limits, and subtracting its ends
    // would overflow.
    if (buildObjAndTXs.empty()) FillBegin = FillEnd = 0;
    for (const Ref<Node>& child : node->Children()) {
        if (child->name.find("TX") == std::string::npos) continue;
        // An effect goes to the first piece whose name lies inside its own, so a child TX_wall
        // belongs to a piece named wall. Where one piece's name contains another's, list order
        // decides. An effect that matches no piece is neither hidden here nor played later.
        for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
            if (child->name.find(piece->node->name) == std::string::npos) continue;
            child->SetActive(false);
            piece->Effects.push_back(child);
            break;
        }
    }
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) piece->SetDissolveDirection(DissolveDirection);
}

void BuildHomeArea::SetTotalFragmentProgress(float progress, bool isInit) {
    // On a range of 0 to 5, half progress gives 2.5 and a full step gives 105. The pieces share
    // this one target, so the cut crosses the step as a single plane.
    float target = FillBegin + Clamp01(progress) * (FillEnd - FillBegin);
    if (progress >= 1) target += kBeyondFull;
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        if (isInit) {
            piece->SetFill(target);
        } else {
            piece->DoFill(target, kFillSeconds);
        }
    }
}

void BuildHomeArea::Lock() {
    node->SetActive(false);
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        piece->node->SetActive(false);
        for (const Ref<Node>& effect : piece->Effects) effect->SetActive(false);
    }
}

void BuildHomeArea::ShowAtOnce() {
    node->SetActive(true);
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        // Lock switches off the pieces as well as the area, so turning on the area's node alone
        // would show nothing; the scale is reset because a pop starts its pieces at 0.
        piece->node->SetActive(true);
        piece->node->SetLocalScale(1);
    }
}

void BuildHomeArea::IEAnimateUnlock(bool isInit) {
    if (!isInit) return ShowAtOnce();
    node->SetActive(true);
    Run(AnimateUnlock());
}

void BuildHomeArea::IEAnimateShowNext(bool isInit) {
    if (isInit) return ShowAtOnce();
    node->SetActive(true);
    Run(AnimateUnlock());
}

Task BuildHomeArea::AnimateUnlock() {
    Bus().Publish(EventId_PlayAudio, std::string("BuildAreaComplete"));
    // All pieces vanish before the first one pops, otherwise those still waiting for their turn
    // would stand there at full size.
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) piece->node->SetActive(false);
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        if (!piece) continue;
        piece->node->SetActive(true);
        piece->node->SetLocalScale(0);
        Tweens::Scale(piece->node, 1, kPopSeconds).SetEase(Ease::OutSine);
        // The gap is shorter than the pop, so neighbours overlap: three pieces start at 0, 0.2 and
        // 0.4 seconds, and the last is full size at 0.7.
        co_await Seconds(kPopGap);
    }
}

void BuildHomeArea::PlayAnim() {
    for (const Ref<Animator>& animation : Animations) animation->SetEnabled(true);
}

void BuildHomeArea::PlayEffect() {
    Run([this]() -> Task {
        std::vector<Ref<Node>> shown;
        for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
            for (const Ref<Node>& effect : piece->Effects) effect->SetActive(true), shown.push_back(effect);
        }
        co_await Seconds(kEffectSeconds);
        // Works from the list of what was switched on, and checks each node again because it may
        // have gone during the wait.
        for (const Ref<Node>& effect : shown) {
            if (effect) effect->SetActive(false);
        }
    });
}

Wait BuildHomeArea::PlayJumpEffect() {
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) {
        const Ref<Node> each = piece->node;
        const float startY = each->LocalPosition().y;
        Tweens::Sequence(each)
            .Append(Tweens::LocalMoveY(each, startY + jumpHeight, jumpDuration).SetEase(Ease::OutQuad))
            .Join(Tweens::Scale(each, bounceIntensity, scaleDuration).SetEase(Ease::OutQuad))
            .Append(Tweens::LocalMoveY(each, startY, jumpDuration).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(each, 1, scaleDuration).SetEase(Ease::InQuad));
    }
    // Covers one way only: by default the caller goes on after 0.5 seconds, as the pieces start
    // down, while the whole jump takes 1.
    return Seconds(jumpDuration);
}

void BuildHomeArea::ShowAll() {
    node->SetActive(true);
    for (const Ref<Node>& child : node->Children()) child->SetActive(true);
}

void BuildHomeArea::SetEveryFragmentProgress(float progress) {
    for (const Ref<BuildHomeFragment>& piece : buildObjAndTXs) piece->SetProgress(progress);
}
