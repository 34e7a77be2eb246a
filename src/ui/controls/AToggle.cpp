/*
 * Turns changes of the toggle into one sound and one callback. Taps arrive through the
 * onValueChanged listener that SetClickCallback adds, and TouchCallback joins the same path with
 * the sound held back once.
 */
#include "ui/controls/AToggle.h"

#include "foundation/audio/AudioManager.h"

REGISTER_COMPONENT(AToggle);

void AToggle::OnCreate() {
    Toggle::OnCreate();
    if (HideGraphic && graphic) graphic->SetActive(false);
}

void AToggle::SetClickCallback(Action callback) {
    // Drops the former listener too; otherwise one change would run OnClickFunction twice.
    resetData();
    cb = std::move(callback);
    onValueChanged.Add(this, [this](bool on) { OnClickFunction(on); });
}

void AToggle::resetData() {
    cb = nullptr;
    cb1 = nullptr;
    param = {};
    onValueChanged.Remove(this);
}

void AToggle::OnClickFunction(bool on) {
    if (HideGraphic && graphic) graphic->SetActive(on);
    // A silent selection must not silence the next real tap, so the sound comes back even when nothing changed.
    const bool audible = std::exchange(playSound, true);
    // oldIsOn holds the state at the last report: false to true passes, true to true stops here
    // unless RepeatClick is set.
    if (std::exchange(oldIsOn, isOn) == isOn && !RepeatClick) return;
    if (Sound != ButtonSound::Empty && audible) AudioManager::instance().PlayAudio("Sound/Button");
    if (const auto withParam = cb1) {
        Guarded([&] { withParam(param); });
    } else if (const Action callback = cb) {
        Guarded(callback);
    }
}

void AToggle::TouchCallback() {
    playSound = false;
    isOn ? OnClickFunction(true) : SetIsOn(true);
}
