#pragma once

#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

struct PlayerSaveData;

/// The player's switches (music, sound, vibration, the level model turning by itself), name and avatar, with ways
/// to the name, avatar, language and rating pages. Each switch is saved as it is tapped.
class UISettingPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void UpdateUI();

    virtual void OnCloseBtnClick() { Close(); }
    void OnMusicBtnClick();
    void OnSoundBtnClick();
    void OnVibrateBtnClick();
    void OnRotateBtnClick();
    void OnLanguageBtnClick();
    virtual void OnReviewBtnClick();
    void OnEditProfile();
    void OnEditProfileHead();

protected:
    /// A switch's button: child 0 is its on look, child 1 its off look.
    struct Switch {
        Ref<AButton> btn;
        Ref<Node> on, off;
        void Show(bool isOn) const;
    };

    Ref<AButton> closeBtn, editProfileBtn, editProfileHead, languageBtn, reviewBtn;
    Switch musicBtn, soundBtn, vibrateBtn, rotateBtn;
    Ref<Label> txt_username;
    PlayerSaveData* playerSaveData = nullptr;

private:
    Switch BindSwitch(int item, Action onClick);
    void ShowHead();
};
