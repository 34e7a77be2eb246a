/*
 * Replaces the page's gift bottom with a freshly loaded one. Init destroys the old bottom, blocks
 * input, loads the template and waits; the load callback unblocks input, fills the copy and files
 * it in activeGiftBottoms by kind. Init then picks it up from that map as the current bottom.
 */
#include "shop/giftpack/GiftBottomContainer.h"

#include "engine/scene/Template.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(GiftBottomContainer);

Ref<GiftBottom> GiftBottomContainer::GetGiftBottom() const {
    const auto found = activeGiftBottoms.find(GiftPackType);
    return found != activeGiftBottoms.end() ? found->second : nullptr;
}

void GiftBottomContainer::Retire(const Ref<GiftBottom>& bottom) {
    if (!bottom) return;
    // A hidden bottom is never used again.
    bottom->node->Destroy();
}

void GiftBottomContainer::OnRemove() {
    Retire(GetGiftBottom());
    activeGiftBottoms.erase(GiftPackType);
}

Task GiftBottomContainer::Init() {
    Retire(CurrentGiftBottom);
    CurrentGiftBottom = nullptr;
    OnRemove();
    Bus().Publish(EventId_ScreenBlock);
    // Shared by the task and the callback, so a load that ends before the wait begins is still
    // noticed.
    const auto loaded = std::make_shared<bool>(false);
    // Copied here, so that a ChangeType during the load does not alter the kind this bottom shows.
    const UIGiftPackType type = GiftPackType;
    ResLoader::LoadGiftBottom(BottomType, WhileAlive([this, type, loaded](const std::shared_ptr<Template>& asset) {
                                  // Input comes back whether or not there is a bottom to show.
                                  Bus().Publish(EventId_ScreenUnblock);
                                  *loaded = true;
                                  if (!asset) return;
                                  const Ref<Node> copy = asset->Instantiate(node);
                                  copy->SetLocalPosition(Vec3(0));
                                  copy->SetLocalScale(Vec3(1));
                                  copy->SetActive(true);
                                  if (const Ref<GiftBottom> bottom = copy->Get<GiftBottom>()) {
                                      bottom->SetData(type, Scene);
                                      activeGiftBottoms[type] = bottom;
                                  }
                              }));
    co_await Until([loaded] { return *loaded; });
    // Null after a failed load of the same kind, since OnRemove erased the old entry.
    CurrentGiftBottom = GetGiftBottom();
    if (CurrentGiftBottom) CurrentGiftBottom->PackType = GiftPackType;
}
