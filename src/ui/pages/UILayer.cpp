/*
 * Puts pages on four stacked layer nodes and takes them off again. AddLayerAsync first deals with
 * the sole page that is replaced and then attaches the new one; RemoveLayer detaches, so a page's
 * parent is the record of its being shown. Closing goes out through the page's own Close, which
 * comes back here as RemoveLayer. An attach or detach on the sole or panel layer ends in
 * FlushDarkLayer, which places that layer's overlay.
 */
#include "ui/pages/UILayer.h"

#include "engine/tween/Tweens.h"

namespace {

constexpr int kNoPage = -1;

bool HasOverlay(LayerType layer) { return layer == LayerType::Sole || layer == LayerType::Panel; }

Ref<Node> AddStretched(const Ref<Node>& parent, const std::string& name) {
    const Ref<Node> node = Node::Create(name, parent);
    node->layer = Layers::kUI;
    node->Stretch();
    return node;
}

/// Where a replaced sole page slides to; nowhere when it closes at once.
Vec2 LeavingPlace(const UIData& leaving, const UIData& coming, PopupType comingType) {
    if (!coming.needWaitAni) return Vec2(0);
    // The incoming type normally steers the slide, so both pages travel the same way: LeftToRight
    // gives {1000, 0}. A leaving page without needWaitAni goes by its own type, with the vertical
    // ways reversed: its TopToBottom gives 1000 instead of -1000.
    switch (leaving.needWaitAni ? comingType : leaving.PopupType) {
        case PopupType::LeftToRight: return {1000, 0};
        case PopupType::RightToLeft: return {-1000, 0};
        case PopupType::TopToBottom: return {0, leaving.needWaitAni ? -1000 : 1000};
        case PopupType::BottomToTop: return {0, leaving.needWaitAni ? 1000 : -1500};
        default: return Vec2(0);
    }
}

}  // namespace

void UILayer::InitLayer(const Ref<Node>& root) {
    sceneLayer = AddStretched(root, "scene");
    soleLayer = AddStretched(root, "sole");
    panelLayer = AddStretched(root, "panel");
    loadingLayer = AddStretched(root, "loading");
    // The overlays are children of their layers, so the layers must exist first.
    soleBlack = AddBlack(LayerOf(LayerType::Sole), "soleBlack");
    panelBlack = AddBlack(LayerOf(LayerType::Panel), "panelBlack");
}

const Ref<Node>& UILayer::LayerOf(LayerType type) const {
    switch (type) {
        case LayerType::Scene: return sceneLayer;
        case LayerType::Sole: return soleLayer;
        case LayerType::Panel: return panelLayer;
        case LayerType::Loading: break;
    }
    return loadingLayer;
}

Ref<Node> UILayer::AddBlack(const Ref<Node>& rt, const std::string& name) {
    const Ref<Image> image = AddStretched(rt, name)->Add<Image>();
    image->solid = image->raycastTarget = true;
    image->color = kBlack.WithAlpha(0.8f);
    image->node->SetActive(false);
    return image->node;
}

void UILayer::AddLayerAsync(const Ref<UIBase>& ui, PopupType type, const Action& ac) {
    const LayerType layer = ui->UiData->LayerType;
    if (layer == LayerType::Scene) CloseLayerAll(kNoPage);
    // Comes before the page is attached, or on an empty layer the page would find itself as the
    // one to replace. `ac` goes along and waits for the slide; the other layers run it below, so
    // it does not run twice.
    if (layer == LayerType::Sole) CloseLayerAsync(ui, layer, type, kNoPage, ac);
    ui->node->SetParent(LayerOf(layer), false);
    if (layer != LayerType::Sole && ac) ac();

    // Pages are reused, and a closing tween can leave one at scale 0 or 1000 units off, so place
    // and scale are reset on every attach.
    ui->node->SetLocalPosition(Vec3(0));
    ui->node->SetLocalScale(1);
    ui->node->SetActive(true);
    if (HasOverlay(layer)) FlushDarkLayer(layer);
}

void UILayer::AddLayer(const Ref<UIBase>& ui) {
    // With the sole layer emptied here, CloseLayerAsync finds no page to slide out.
    if (ui->UiData->LayerType == LayerType::Sole) CloseLayer(LayerType::Sole, kNoPage);
    AddLayerAsync(ui, PopupType::None, nullptr);
}

void UILayer::RemoveLayer(const Ref<UIBase>& ui) {
    if (!ui || !ui->node->Parent()) return;
    ui->node->SetActive(false);
    ui->node->SetParent(nullptr, false);
    if (HasOverlay(ui->UiData->LayerType)) FlushDarkLayer(ui->UiData->LayerType);
}

void UILayer::FlushDarkLayer(LayerType type) {
    const Ref<Node>& overlay = type == LayerType::Sole ? soleBlack : panelBlack;
    const std::vector<Ref<UIBase>> pages = PagesOn(type == LayerType::Sole ? type : LayerType::Panel);
    const auto dark =
        std::ranges::find_if(pages.rbegin(), pages.rend(), [](const auto& page) { return page->UiData->IsDarkRect; });
    overlay->SetActive(dark != pages.rend());
    if (dark == pages.rend()) return;
    // From the bottom of the layer, the place before the page's is the one right beneath it.
    overlay->SetSiblingIndex(0);
    // With the children overlay, A, B, C and B dark, B is at 2 and the overlay goes to 1, giving
    // A, overlay, B, C. B's index must be read after the overlay has gone to 0.
    overlay->SetSiblingIndex((*dark)->node->SiblingIndex() - 1);
}

std::vector<Ref<UIBase>> UILayer::PagesOn(LayerType type) const {
    std::vector<Ref<UIBase>> pages;
    if (!LayerOf(type)) return pages;
    for (const auto& child : LayerOf(type)->OwnedChildren()) {
        if (const Ref<UIBase> page = child->Get<UIBase>()) pages.push_back(page);
    }
    return pages;
}

void UILayer::CloseLayer(LayerType type, int ignoreId) {
    const std::vector<Ref<UIBase>> pages = PagesOn(type);
    // The list is a copy, since a close takes a child off the layer while the loop runs. The
    // topmost page closes first.
    for (const Ref<UIBase>& page : pages | std::views::reverse) {
        if (page && page->UiData->ID != ignoreId) page->Close();
    }
}

void UILayer::CloseLayerAll(int ignoreId) {
    for (const LayerType type : {LayerType::Scene, LayerType::Sole, LayerType::Panel, LayerType::Loading})
        CloseLayer(type, ignoreId);
}

void UILayer::CloseLayerAsync(const Ref<UIBase>& curUi, LayerType type, PopupType popupType, int ignoreId,
                              const Action& ac) {
    const std::vector<Ref<UIBase>> pages = PagesOn(type);
    const Ref<UIBase> leaving = pages.empty() ? nullptr : pages.front();
    if (leaving && leaving->UiData->ID == ignoreId) return;
    // Serves both ways out: at once when nothing slides, or at the end of the tween. `ac` may be
    // what lifts the input block, so it runs even when no page leaves.
    const Action finish = [leaving, ac] {
        if (leaving) Guarded([&] { leaving->Close(); });
        if (ac) ac();
    };
    const Vec2 place = leaving ? LeavingPlace(*leaving->UiData, *curUi->UiData, popupType) : Vec2(0);
    if (place == Vec2(0)) return finish();
    Tweens::LocalMove(leaving->node, {place, 0}, 0.5f).SetEase(Ease::OutSine).OnComplete([leaving, finish] {
        LogManager::Log("UI=>" + leaving->node->name + leaving->UiData->ClassName);
        finish();
    });
}
