/*
 * The two contents that the popup container can hold. Both run the base InitView first, which
 * keeps the popup's data, and then bind their buttons. The settings popup writes the saved flags
 * on each tap and slides the mark that stands for the new state.
 */
#include "ui/popup/PopupItems.h"

#include "engine/canvas/Button.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/Extensions.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"

REGISTER_COMPONENT(PopupTips);
REGISTER_COMPONENT(PopupSetting);

void PopupTips::InitView(const PopupData& data) {
    PopupItem::InitView(data);
    Child<Label>("DesLabel")->SetText(data.des);
    const Ref<Button> btnClose = Child<Button>("BtnClosed");
    btnClose->onClick.Add(this, [this] { Close(); });
    // The button starts at nothing and pops out after 0.12 s, so it follows the text.
    btnClose->node->SetLocalScale(0);
    Tweens::Scale(btnClose->node, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.12f);
}

void PopupSetting::InitView(const PopupData& data) {
    PopupItem::InitView(data);
    Child<Button>("Music")->onClick.Add(this, [this] { OnChangeMusic(); });
    Child<Button>("Vibrate")->onClick.Add(this, [this] { OnChangeVibrate(); });
    ShowSwitch("Music", Saved<PlayerSaveData>().openMusic, false);
    ShowSwitch("Vibrate", Saved<PlayerSaveData>().openVibrate, false);
}

void PopupSetting::OnChangeMusic() {
    AudioManager& audio = AudioManager::instance();
    Saved<PlayerSaveData>().openMusic ^= true;
    // One switch flips both music and sound, each from its own current state.
    audio.SetMusic(!audio.Music());
    audio.SetSound(!audio.Sound());
    ShowSwitch("Music", audio.Music(), true);
    Bus().Publish(EventId_ChangeBGMState, audio.Music());
}

// The flag is flipped inside the argument, so the switch shows the new value.
void PopupSetting::OnChangeVibrate() { ShowSwitch("Vibrate", Saved<PlayerSaveData>().openVibrate ^= true, true); }

void PopupSetting::ShowSwitch(const std::string& name, bool on, bool slide) {
    const Ref<Node> onMark = Child(name + "/Checkmark"), offMark = Child(name + "/Checkmark2");
    onMark->SetActive(on);
    offMark->SetActive(!on);
    if (!slide) return;
    // Switched on, the "Checkmark" slides from -30 to 30; switched off, "Checkmark2" slides from
    // 30 to -30. The first display skips this and leaves the marks where the template has them.
    const float end = on ? 30 : -30;
    SetLocalPosX(on ? onMark : offMark, -end);
    Tweens::LocalMoveX(on ? onMark : offMark, end, 0.3f);
}
