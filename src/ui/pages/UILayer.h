#pragma once

#include "ui/pages/UIBase.h"

/// The four layers under the canvas, with their dimming overlays. A page is on a layer exactly while it is shown.
class UILayer {
public:
    Ref<Node> soleBlack, panelBlack;

    void InitLayer(const Ref<Node>& root);
    /// Attaches a page on top of its layer, closing what it replaces. `ac` runs once the page may take input.
    void AddLayerAsync(const Ref<UIBase>& ui, PopupType type, const Action& ac);
    /// The same, but a sole page that is replaced closes at once.
    void AddLayer(const Ref<UIBase>& ui);
    void RemoveLayer(const Ref<UIBase>& ui);

    void FlushDarkLayer(LayerType type);
    void CloseLayer(LayerType type, int ignoreId);
    void CloseLayerAll(int ignoreId);
    void CloseLayerAsync(const Ref<UIBase>& curUi, LayerType type, PopupType popupType, int ignoreId, const Action& ac);

    /// Lowest first.
    std::vector<Ref<UIBase>> PagesOn(LayerType type) const;

private:
    static Ref<Node> AddBlack(const Ref<Node>& rt, const std::string& name);
    const Ref<Node>& LayerOf(LayerType type) const;

    /// Drawn in this order, each above the one before.
    Ref<Node> sceneLayer, soleLayer, panelLayer, loadingLayer;
};
