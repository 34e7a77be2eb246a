/*
 * Plays a looping picture story about one of two special screws and lets the player close it.
 * InitView starts the Show task, which hides everything, picks the story from the page's data and
 * brings in the texts and buttons after a delay. Each story is one endless tween sequence built
 * from Pull steps and fade-outs, and each round ends in ResetStates. The buttons and the Back key
 * both lead to Close, which stops the sequence and the task before putting the screws back at
 * rest.
 */
#include "ingame/tutorial/UIScrewGuidePage.h"

#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Logging.h"
#include "foundation/util/Utils.h"

REGISTER_COMPONENT(UIScrewGuidePage);

namespace {

// A local position, 200 above the rest position of zero that ResetDingzi restores.
constexpr Vec3 kPulledOut{0, 200, 0};
constexpr float kPullSeconds = 1, kFadeOutSeconds = 0.8f, kButtonsAfter = 1, kTextFade = 0.5f;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 1;

// Pictures are addressed by child order, so reordering a screw's children changes the stories. The
// result is null for a child that is missing or has no Image.
Ref<Image> Picture(const Ref<Node>& screw, int index) {
    const Ref<Node> child = screw->Child(index);
    return child ? child->Get<Image>() : nullptr;
}

}  // namespace

void UIScrewGuidePage::InitEvent() {
    InitUIComponents({"FrozenScrew", "fdingzi1", "fdingzi2", "fdingzi3", "fdingzi4", "FrozenScrewText2",
                      "FrozenScrewBtn", "SwitchScrew", "sdingzi1", "sdingzi2", "sdingzi3", "SwitchScrewText2",
                      "SwitchScrewBtn"});
    FrozenScrew = GetUIComponent("FrozenScrew");
    fdingzi1 = GetUIComponent("fdingzi1");
    fdingzi2 = GetUIComponent("fdingzi2");
    fdingzi3 = GetUIComponent("fdingzi3");
    fdingzi4 = GetUIComponent("fdingzi4");
    FrozenScrewText2 = GetUIComponent<Label>("FrozenScrewText2");
    FrozenScrewBtn = GetUIComponent<AButton>("FrozenScrewBtn");
    SwitchScrew = GetUIComponent("SwitchScrew");
    sdingzi1 = GetUIComponent("sdingzi1");
    sdingzi2 = GetUIComponent("sdingzi2");
    sdingzi3 = GetUIComponent("sdingzi3");
    SwitchScrewText2 = GetUIComponent<Label>("SwitchScrewText2");
    SwitchScrewBtn = GetUIComponent<AButton>("SwitchScrewBtn");
    // The pulse works on the node while Show fades the label's colour, so it can be set up here
    // once, before the texts are visible.
    for (const Ref<Label>& pulse : {FrozenScrewText2, SwitchScrewText2}) {
        Utils::AddBreathingEffect(pulse->node, 1, kPulseScale, kPulseSeconds);
    }
    for (const Ref<AButton>& button : {FrozenScrewBtn, SwitchScrewBtn}) {
        button->SetClickCallback(WhileAlive([this] { Close(); }));
    }
}

void UIScrewGuidePage::InitView() {
    // A run left from an earlier opening would otherwise reveal its buttons in the middle of the
    // new one.
    showing.Cancel();
    showing = RunWhileActive(Show());
}

Task UIScrewGuidePage::Show() {
    for (const Ref<Label>& text : {FrozenScrewText2, SwitchScrewText2}) {
        // The texts start fully transparent as well as inactive, so that the later fade to 1 has
        // something to fade from.
        text->color.a = 0;
        text->node->SetActive(false);
    }
    for (const Ref<Node>& hidden : {FrozenScrewBtn->node, SwitchScrewBtn->node, FrozenScrew, SwitchScrew}) {
        hidden->SetActive(false);
    }
    const auto type = Data().Or(UIScrewGuidePageType::None);
    // Without a type no story starts and the buttons stay hidden, which leaves the Back key as
    // this page's way out.
    if (type == UIScrewGuidePageType::None) co_return;
    if (type == UIScrewGuidePageType::FrozenScrew) {
        FrozenScrew->SetActive(true);
        PlayFrozenScrewAnim();
    } else if (type == UIScrewGuidePageType::SwitchScrew) {
        SwitchScrew->SetActive(true);
        PlaySwitchScrewAnim();
    }
    // The story is already playing during this wait. Cancelling the task here, as Close does,
    // keeps the texts and buttons from appearing.
    co_await Seconds(kButtonsAfter);
    for (const Ref<Label>& text : {FrozenScrewText2, SwitchScrewText2}) {
        text->node->SetActive(true);
        Tweens::Fade(text, 1, kTextFade);
    }
    FrozenScrewBtn->node->SetActive(true);
    SwitchScrewBtn->node->SetActive(true);
}

// Each entry of `fades` is an owner, the index of its picture, the alpha to reach and the seconds
// to take. The fades are joined to the one-second move, so those of 0.2 or 0.4 seconds end while
// the screw is still rising.
Tween UIScrewGuidePage::Pull(const Ref<Node>& screw, std::vector<std::tuple<Ref<Node>, int, float, float>> fades,
                             float wait) {
    Tween step = Tweens::Sequence(this);
    if (wait > 0) step.AppendInterval(wait);
    step.Append(Tweens::LocalMove(screw, kPulledOut, kPullSeconds).SetEase(Ease::Linear));
    for (const auto& [owner, index, alpha, seconds] : fades)
        step.Join(Tweens::Fade(Picture(owner, index), alpha, seconds));
    return step;
}

void UIScrewGuidePage::PlayFrozenScrewAnim() {
    // An earlier sequence would go on moving the same screws, so it is killed before the new one
    // is built.
    animationSequence.Kill();
    animationSequence = Tweens::Sequence(this).SetLoops(Tween::kForever);
    // Each pull of another screw also moves fdingzi1 on by one picture: 0 to 1 here, then 1 to 2
    // and 2 to 3. A round lasts 7.7 seconds: the 0.5 wait, then four times a pull of 1 and a
    // fade-out of 0.8.
    animationSequence.Append(
        Pull(fdingzi2, {{fdingzi2, 0, 0, 0.2f}, {fdingzi2, 1, 1, 0.2f}, {fdingzi1, 0, 0, 0.2f}, {fdingzi1, 1, 1, 0.2f}},
             0.5f));
    animationSequence.Append(Tweens::Fade(Picture(fdingzi2, 1), 0, kFadeOutSeconds));
    animationSequence.Append(Pull(
        fdingzi3, {{fdingzi3, 0, 0, 0.2f}, {fdingzi3, 1, 1, 0.2f}, {fdingzi1, 1, 0, 0.2f}, {fdingzi1, 2, 1, 0.2f}}, 0));
    animationSequence.Append(Tweens::Fade(Picture(fdingzi3, 1), 0, kFadeOutSeconds));
    animationSequence.Append(Pull(
        fdingzi4, {{fdingzi4, 0, 0, 0.2f}, {fdingzi4, 1, 1, 0.2f}, {fdingzi1, 2, 0, 0.2f}, {fdingzi1, 3, 1, 0.2f}}, 0));
    animationSequence.Append(Tweens::Fade(Picture(fdingzi4, 1), 0, kFadeOutSeconds));
    // With the other three gone, fdingzi1 is pulled itself, changing from picture 3 to its last
    // one, 4.
    animationSequence.Append(Pull(fdingzi1, {{fdingzi1, 3, 0, 0.2f}, {fdingzi1, 4, 1, 0.2f}}, 0));
    animationSequence.Append(Tweens::Fade(Picture(fdingzi1, 4), 0, kFadeOutSeconds));
    // By now the screws are raised and their pictures faded out, so they are put back before the
    // next round begins.
    animationSequence.AppendCallback([this] { ResetStates(); });
}

void UIScrewGuidePage::PlaySwitchScrewAnim() {
    animationSequence.Kill();
    animationSequence = Tweens::Sequence(this).SetLoops(Tween::kForever);
    animationSequence.Append(Pull(
        sdingzi2, {{sdingzi2, 0, 0, 0.2f}, {sdingzi2, 1, 1, 0.2f}, {sdingzi1, 0, 0, 0.4f}, {sdingzi1, 1, 1, 0.4f}}, 1));
    animationSequence.Append(Tweens::Fade(Picture(sdingzi2, 1), 0, kFadeOutSeconds));
    // Here sdingzi1 returns from picture 1 to picture 0, undoing the change made by the first
    // pull. The round takes 4.6 seconds: a wait of 1 and two steps of 1.8.
    animationSequence.Append(Pull(
        sdingzi3, {{sdingzi3, 0, 0, 0.2f}, {sdingzi3, 1, 1, 0.2f}, {sdingzi1, 1, 0, 0.4f}, {sdingzi1, 0, 1, 0.4f}}, 0));
    animationSequence.Append(Tweens::Fade(Picture(sdingzi3, 1), 0, kFadeOutSeconds));
    animationSequence.AppendCallback([this] { ResetStates(); });
}

void UIScrewGuidePage::ResetDingzi(const Ref<Node>& screw) {
    screw->SetLocalPosition(Vec3(0));
    screw->SetLocalScale(1);
    for (int i = 0; i < screw->ChildCount(); ++i) {
        if (const Ref<Image> picture = Picture(screw, i)) picture->color.a = i == 0 ? 1 : 0;
    }
}

void UIScrewGuidePage::ResetStates() {
    // All seven screws are reset, whichever story ran, so the caller need not know the type.
    for (const Ref<Node>& screw : {fdingzi1, fdingzi2, fdingzi3, fdingzi4, sdingzi1, sdingzi2, sdingzi3}) {
        ResetDingzi(screw);
    }
    LogManager::Log("完成一轮");
}

void UIScrewGuidePage::Close() {
    UIBase::Close();
    // The sequence has to stop before ResetStates, or a running tween could move a screw or change
    // a picture again after the reset.
    animationSequence.Kill();
    showing.Cancel();
    ResetStates();
}

void UIScrewGuidePage::OnUpdate() {
    if (Input::KeyPresses(Input::Key::Back) > 0) Close();
}
