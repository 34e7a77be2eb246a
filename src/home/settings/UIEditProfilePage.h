#pragma once

#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Lets the player type a new name. It keeps only the characters a name may hold, at most ten, and takes a name
/// only once it has three.
class UIEditProfilePage : public UIBase {
public:
    void InitEvent() override;
    /// The field keeps what was typed before; the confirm button follows it from the start.
    void InitView() override { CheckValid(); }

    void OneditChange(const std::string& text);
    void CheckValid();
    void ConfirmEdit();
    void HideEditView() { Close(); }
    /// Nothing opens the page this way yet: it shows the editor with the current name in it.
    void ShowEditView();

private:
    /// A text id, or 0 for none; it follows the language.
    void ShowTip(int id);

    /// The node that ShowEditView brings up; its child "Panel" pops in.
    Ref<Node> editNode;
    Ref<InputField> editName;
    Ref<AButton> btnConfirm, editClose;
    Ref<Label> txt_tips;
    int tipId = 0;
};
