#include "ui/pages/ASceneComponent.h"

#include "ui/pages/ComponentFindUtil.h"

void ASceneComponent::DestroyView() { LogManager::Log("DestoryView" + node->name); }

void ASceneComponent::OnDestroy() {
    DestroyView();
    ComponentFindUtil::Destroy(node);
}
