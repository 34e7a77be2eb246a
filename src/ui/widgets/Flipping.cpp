/*
 * Each component adds up frame time and switches its nodes once the current turn is over, then
 * counts from zero again.
 */
#include "ui/widgets/Flipping.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(SpriteFrameItem);
REGISTER_COMPONENT(ToggleVisibility);

void SpriteFrameItem::OnUpdate() {
    curTime += Time::Delta();
    if (curTime < cutTime) return;
    curTime = 0;
    // The index moves on after showing, so it wraps here, before it is used.
    if (index >= imageList.size()) index = 0;
    for (size_t i = 0; i < imageList.size(); ++i) imageList[i]->node->SetActive(i == index);
    ++index;
}

void ToggleVisibility::OnUpdate() {
    timer += Time::Delta();
    if (timer >= (isAVisible ? displayATime : displayBTime)) Show(!isAVisible);
}

void ToggleVisibility::Show(bool a) {
    isAVisible = a;
    timer = 0;
    objectA->SetActive(a);
    objectB->SetActive(!a);
}
