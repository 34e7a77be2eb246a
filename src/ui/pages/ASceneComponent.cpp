/*
 * Ends a component in two steps: its view goes first, through the virtual DestroyView, then the
 * lookups cached for its node.
 */
#include "ui/pages/ASceneComponent.h"

#include "ui/controls/AButton.h"
#include "ui/pages/ComponentFindUtil.h"

void ASceneComponent::DestroyView() { LogManager::Log("DestoryView" + node->name); }

void ASceneComponent::OnDestroy() {
    DestroyView();
    ComponentFindUtil::Destroy(node);
}

void ASceneComponent::OnClick(std::string_view path, Action action) const {
    if (const Ref<AButton> button = Child<AButton>(path)) button->SetClickCallback(std::move(action));
}
