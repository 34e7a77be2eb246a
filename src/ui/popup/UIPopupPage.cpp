/*
 * Runs a popup frame whose content is chosen by data: the template at `viewPath` is instantiated
 * in the container and given the component named by `className`. InitEvent binds the frame,
 * Preload asks for the blurred background, and InitView starts ShowItem, which swaps the old
 * content for the new with input blocked. Closing the item goes through its `cb` back to the page.
 */
#include "ui/popup/UIPopupPage.h"

#include "engine/canvas/Button.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/audio/AudioConfig.h"
#include "ui/pages/UIManager.h"
#include "ui/widgets/ScreenBlurEffect.h"

REGISTER_COMPONENT(UIPopupPage);

namespace {

constexpr const char* atlasPath = "Assets/Adr/Atlas/PopupPage.atlas";
constexpr float kFadeSeconds = 0.25f;

/// Only the Latin letters change; other scripts have no capitals to speak of.
std::string InCapitals(std::string text) {
    // The cast matters because toupper is undefined for negative values, which bytes beyond ASCII
    // have where char is signed.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void PopupItem::Close() {
    // `cb` is emptied before it runs, so a second Close does nothing. The local copy also keeps
    // the callback alive while it destroys the item that held it.
    if (const Action close = std::exchange(cb, nullptr)) close();
}

void UIPopupPage::InitEvent() {
    // Loaded without a callback, only to hold the sheet until DestroyView gives it back through
    // ReleaseAtlas.
    AdrResManager::LoadAssetAsync(atlasPath, nullptr);
    InitUIComponents({"TitleLabel", "Container", "bg", "Image"});
    titleLabel = GetUIComponent<Label>("TitleLabel");
    containerObj = GetUIComponent("Container");
    canvasGroup = GetUIComponent<CanvasGroup>("Container");
    GetUIComponent<Button>("bg")->onClick.Add(this, [this] {
        if (canCloseByBg) Close(true, PopupType::None);
    });
    bgObj = GetUIComponent("Image");
    if (Data().Is<PopupData>()) {
        const bool needBg = Data().As<PopupData>().needBg;
        bgObj->SetActive(needBg);
        if (!needBg) titleLabel->node->SetActive(false);
    }
    Bus().Register(EventId_ChangePopupTitle, this, [this](const Payload& title) { OnChangeTitle(title); });
}

void UIPopupPage::OnChangeTitle(const Payload& obj) { titleLabel->SetText(obj.Or("")); }

void UIPopupPage::Preload(Action cb) {
    const bool hadItem = static_cast<bool>(curItem);
    UIBase::Preload(std::move(cb));
    // A page that already holds an item swaps contents over the blur it has; only a first opening
    // asks for one.
    if (hadItem || !ScreenBlurEffect::Instance) return;
    ScreenBlurEffect::Instance->EnableBlurRender(
        {}, WhileAlive([this](const std::shared_ptr<RenderTexture>& blurred) { ShowBlur(blurred); }));
}

void UIPopupPage::ShowBlur(const std::shared_ptr<RenderTexture>& blurred) {
    const Ref<RawImage> image = Pages().uiLayer.panelBlack->GetOrAdd<RawImage>();
    image->texture = blurred;
    // Starts transparent, so the blurred picture fades in instead of flashing.
    image->color = kWhite.WithAlpha(0);
    Tweens::Fade(image, 1, kFadeSeconds).SetEase(Ease::Linear);
    // Reported once the blurred picture is there, without waiting for its fade.
    PreloadComplete();
}

void UIPopupPage::InitView() {
    // Only one swap may run at a time. One cancelled midway leaves input blocked, and since blocks
    // are not counted, the unblock at the end of the new run lifts that too.
    showing.Cancel();
    showing = Run(ShowItem());
}

Task UIPopupPage::ShowItem() {
    Bus().Publish(EventId_ScreenBlock);
    if (curItem) co_await Tweens::Fade(canvasGroup, 0, kFadeSeconds);
    if (curItem) curItem->node->Destroy();
    canvasGroup->alpha = 0;

    if (Data().Is<PopupData>()) {
        // Copied because the coroutine suspends during the load, and the page may be given other
        // data meanwhile.
        const PopupData data = Data().As<PopupData>();
        const auto content = co_await AdrResManager::Load<Template>(data.viewPath);
        if (content)
            Guarded([&] {
                curItem =
                    content->Instantiate(containerObj)->Add(ComponentTypes::Create(data.className)).As<PopupItem>();
                // Set before InitView, so the item can already reach its page there.
                curItem->page = this;
                curItem->InitView(data);
                // Assigned after InitView, so it replaces a closing callback that the item set in
                // there.
                curItem->cb = [this] { Close(true, PopupType::None); };
                titleLabel->SetText(InCapitals(data.title));
                Tweens::Fade(canvasGroup, 1, kFadeSeconds);
                Utils::PlayAudio(AudioConfig::Popups);
            });
    }
    // Outside the branches, so input also comes back when the template is missing or the data is
    // of another kind.
    Bus().Publish(EventId_ScreenUnblock);
}

void UIPopupPage::Close() {
    UIBase::Close();
    DropItem();
}

// The type asked for is ignored: this overload passes MaxToMin to the base whatever the caller
// gives.
void UIPopupPage::Close(bool anim, PopupType) {
    UIBase::Close(anim, PopupType::MaxToMin);
    DropItem();
}

void UIPopupPage::DropItem() {
    if (curItem) curItem->OnClose();
    // Tested again because OnClose is virtual and may already have removed the item.
    if (curItem) curItem->node->Destroy();
    Bus().Publish(EventId_TopBarReturn);
}

void UIPopupPage::OnBack() {
    UIBase::Close(true, PopupType::None);
    if (curItem) curItem->OnBack();
}

void UIPopupPage::OnCloseAni(Action ac) {
    // Set to full first, so a fade-in still under way does not shorten the fade-out.
    canvasGroup->alpha = 1;
    Tweens::Fade(canvasGroup, 0, 0.4f).OnComplete(std::move(ac));
}

void UIPopupPage::ReleaseAtlas() { AdrResManager::Release(atlasPath); }

void UIPopupPage::DestroyView() {
    UIBase::DestroyView();
    if (UiData) AdrResManager::Release(UiData->TemplatePath);
    ReleaseAtlas();
}
