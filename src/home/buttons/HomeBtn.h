#pragma once

#include "ui/controls/AButton.h"

/// An entry of the home page: the page finds every one in its template, shows each while its rule holds, and asks
/// the shown ones to redraw once a second and on demand. A feature adds its entry as a subclass in the template.
class HomeBtn : public Component {
public:
    /// May be absent: the button then takes no taps, though InVokeBtn still runs its action.
    Ref<AButton> button;

    FIELDS(button)

    /// Once, when the page finds the button. A subclass calls this first.
    virtual void Init();
    /// The page never calls it.
    virtual void OnPageFirstEnter() {}
    /// Redraws the look. Runs every second while shown, so it stays cheap and bears its own animations still running.
    virtual void UpdateUI() {}
    /// Whether the button shows.
    virtual bool IsValid() { return true; }
    /// As if the button had been pressed.
    void InVokeBtn() { OnBtnClick(); }
    virtual void OnBtnClick() {}
    virtual void OnLanguageChanged() {}
    /// Hides the button until the next refresh applies its rule again.
    virtual void OnHide() { node->SetActive(false); }
};
