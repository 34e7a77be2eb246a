/*
 * Fills two shop pages with section frames from fixed lists of row ids, and handles how they come
 * and go. Both use BuildSections, which clones a cell template for the lists that have rows and
 * leaves the choice of title and body to ShopPartItemCell. UIShopFullPage delays its opening in
 * Preload until the home page has moved aside, while UIShopPage slides its own panel and blocks
 * input during the slide.
 */
#include "shop/page/UIShopFullPage.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "home/page/UIHomePage.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIShopFullPage);
REGISTER_COMPONENT(UIShopPage);

namespace {

constexpr float kSectionScale = 0.9f;
constexpr float kSlideFrom = -1700;                 // below the screen
constexpr float kSlideIn = 0.3f, kSlideOut = 0.2f;  // seconds

}  // namespace

const ShopSections UIShopFullPage::kSections{
    {{4001}, {3001, 3002}, {7001, 7002, 7003}, {6001, 6002, 6003, 6004}, {2001, 2002, 2003, 2004, 2005, 2006}}};
// The place of a list selects its title and body, so the empty list must stay: it keeps {3001,
// 3002} at index 2, with title 7106.
const ShopSections UIShopPage::kSections{
    {{4001}, {}, {3001, 3002}, {6001, 6002, 6003, 6004}, {2001, 2002, 2003, 2004, 2005, 2006}}};

bool ShopPageBase::BuildSections(const ShopSections& sections, const Ref<Node>& root) {
    const Ref<Node> content = root->Find("ScrollView/Viewport/Content");
    const Ref<Node> cellTemplate = root->Find("Temp/ShopPartItemCell");
    // False also covers a page without the content or template node; frames is then empty, and a
    // caller's loop over it does nothing.
    if (!content || !cellTemplate || content->ChildCount() > 0) return false;
    const Ref<ScrollRect> scroll = root->Get<ScrollRect>("ScrollView");
    for (int index = 0; index < static_cast<int>(sections.size()); ++index) {
        if (sections[index].empty()) continue;
        const Ref<Node> clone = Instantiate(cellTemplate, content);
        clone->SetLocalScale(Vec3(kSectionScale));
        // Named by index, so that each section has a path of its own.
        clone->name = fmt::format("Section{}", index);
        const Ref<ShopPartItemCell> frame = clone->Get<ShopPartItemCell>();
        frame->SetData({sections[index], index, scroll});
        frames.push_back(frame);
    }
    OnDepthChanged();
    return true;
}

void UIShopFullPage::InitEvent() {
    if (const auto close = Child<AButton>("CloseBtn")) close->SetClickCallback(WhileAlive([this] { Close(); }));
}

void UIShopFullPage::InitView() {
    // The first open gets fresh bodies from SetData; later opens keep them and only refresh what
    // they show.
    if (BuildSections(kSections, node)) return;
    for (const Ref<ShopPartItemCell>& frame : frames) {
        if (const Ref<ShopPartItem> body = frame->Body()) body->Refresh();
    }
}

void UIShopFullPage::Preload(Action cb) {
    PreloadCb = std::move(cb);
    // A second open while the home clears waits with the first.
    if (clearing.IsRunning()) return;
    if (!Pages().GetUI<UIHomePage>()) return PreloadComplete();
    clearing = Run(ClearTheHome());
}

// Taps wait meanwhile, as they do while a page loads.
Task UIShopFullPage::ClearTheHome() {
    Bus().Publish(EventId_ScreenBlock);
    if (const Ref<UIHomePage> home = Pages().GetUI<UIHomePage>()) co_await home->PlayTransitionOut();
    Bus().Publish(EventId_ScreenUnblock);
    PreloadComplete();
}

void UIShopFullPage::RemoveView() {
    // The task runs on the home page, not on this page, which is going away.
    if (const Ref<UIHomePage> home = Pages().GetUI<UIHomePage>()) home->Run(home->PlayTransitionIn());
}

void UIShopPage::InitEvent() {
    if (const auto close = Child<AButton>("Panel/CloseBtn2")) {
        close->SetClickCallback(WhileAlive([this] { Slide(kSlideFrom, kSlideOut, [this] { Close(); }); }));
    }
}

void UIShopPage::InitView() {
    // Every open starts from below the screen, wherever the last slide left the panel.
    Child("Panel")->SetAnchoredPosition({0, kSlideFrom});
    Slide(0, kSlideIn, nullptr);
    BuildSections(kSections, Child("Panel"));
}

void UIShopPage::OnDisable() {
    const Ref<Node> panel = node->Find("Panel");
    // Slide unblocks input in its completion callback, which a killed tween does not reach, so the
    // block is released here. With no slide under way there is nothing to release.
    if (!panel || !Tweens::IsTweening(panel)) return;
    Tweens::Kill(panel);
    Bus().Publish(EventId_ScreenUnblock);
}

void UIShopPage::Slide(float y, float seconds, Action done) {
    Bus().Publish(EventId_ScreenBlock);
    // Input is freed before done runs, because done may close the page.
    Tweens::AnchorMove(Child("Panel"), {0, y}, seconds).OnComplete([done = std::move(done)] {
        Bus().Publish(EventId_ScreenUnblock);
        if (done) done();
    });
}
