#pragma once

#include "foundation/events/PubSubManager.h"
#include "ui/pages/ASceneComponent.h"

/// The view of one item of a list.
class IAItemRenderer : public ASceneComponent {
public:
    const Payload& SubData() const { return subData; }
    void SetSubData(Payload data) {
        subData = std::move(data);
        DataChange();
    }
    virtual void DataChange() {}

private:
    Payload subData;
};

template <class T>
class AItemRenderer : public IAItemRenderer {
public:
    const T& Data() const { return SubData().template As<T>(); }
};

/// One pooled view for each datum. No feature uses it at present.
class AItemList : public ASceneComponent {
public:
    Ref<Node> itemGo;

    FIELDS(itemGo)

    void RefreshData(std::vector<Payload> ds);
    template <class T>
    void RefreshData(const std::vector<T>& ds) {
        RefreshData(std::vector<Payload>(ds.begin(), ds.end()));
    }
    /// Takes effect at the next refresh.
    void SetItemTap(std::function<void(Ref<IAItemRenderer>)> callback) { cb = std::move(callback); }
    /// Taps an item as the player would.
    void SetDefaultItemTap(int index);
    template <class T>
    void SetDefaultItemTapTo(const T& data) {
        const auto holdsIt = [&](const Payload& each) { return each.Is<T>() && each.As<T>() == data; };
        SetDefaultItemTap(static_cast<int>(std::ranges::find_if(datas, holdsIt) - datas.begin()));
    }

    void DestroyView() override;

private:
    /// Hands each item its datum, and wires its tap when there is a callback.
    void RefreshItemData();
    Ref<IAItemRenderer> GetItem();
    void RemoveItem(const Ref<IAItemRenderer>& item);
    void WireTap(const Ref<IAItemRenderer>& item);

    std::vector<Ref<IAItemRenderer>> itemGoPool, itemGoList;
    std::vector<Payload> datas;
    std::function<void(Ref<IAItemRenderer>)> cb;
};
