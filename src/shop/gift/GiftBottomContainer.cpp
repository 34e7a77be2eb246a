/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "shop/gift/GiftBottomContainer.h"

REGISTER_COMPONENT(GiftBottomContainer);
