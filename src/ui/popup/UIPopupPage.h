#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "ui/pages/UIBase.h"

class UIPopupPage;

/// What the popup container is opened with.
struct PopupData {
    std::string title;
    std::string viewPath;   ///< the key of the content's template
    std::string des;        ///< the text of a PopupTips
    std::string className;  ///< of the content's component
    bool needBg = true;
};

/// The content of the popup container.
class PopupItem : public ASceneComponent {
public:
    Ref<UIPopupPage> page;
    /// What closing the item does.
    Action cb, backCb;

    virtual void InitView(const PopupData& data) { popupData = data; }
    virtual void Close();
    virtual void OnClose() { Bus().Publish(EventId_ColsePopup); }
    virtual void OnBack() {}

    void InitPage(Ref<UIPopupPage> ui) { page = std::move(ui); }
    void SetOnClosedListener(Action ac) { cb = std::move(ac); }
    void SetOnBackListener(Action ac) { backCb = std::move(ac); }

protected:
    PopupData popupData;
};

/// A titled frame over a blurred screen, holding one PopupItem. A feature that wants it adds a row to the registry.
class UIPopupPage : public UIBase {
public:
    void InitEvent() override;
    void Preload(Action cb) override;
    void InitView() override;
    void Close() override;
    void Close(bool anim, PopupType type) override;
    void OnBack() override;
    void DestroyView() override;

    void SetOnCloseBg(bool b) { canCloseByBg = b; }
    /// The title becomes the given text.
    void OnChangeTitle(const Payload& obj);
    virtual void OnCloseAni(Action ac);
    /// Returns what the page holds of its sheet of sprites.
    void ReleaseAtlas();

private:
    void ShowBlur(const std::shared_ptr<RenderTexture>& blurred);
    Task ShowItem();
    void DropItem();

    Ref<Label> titleLabel;
    Ref<Node> containerObj;
    /// The frame, which holds the title; hidden for good when the first open asks for no frame.
    Ref<Node> bgObj;
    Ref<CanvasGroup> canvasGroup;
    Ref<PopupItem> curItem;
    TaskHandle showing;
    bool canCloseByBg = true;
};
