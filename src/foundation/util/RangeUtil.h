#pragma once

#include "engine/scene/Node.h"

/// Whether `t2` lies in an area in front of `t1`, and red meshes that show those areas. No feature uses them.
namespace RangeUtil {

bool Circle(const Ref<Node>& t1, const Ref<Node>& t2, float radius);
bool Sector(const Ref<Node>& t1, const Ref<Node>& t2, float distance, float angle);
bool Rectangle(const Ref<Node>& t1, const Ref<Node>& t2, float distance, float width);

Ref<Node> DrawCircleArea(const Ref<Node>& t, float radius);
Ref<Node> DrawSectorArea(const Ref<Node>& t, float distance, float angle);
Ref<Node> DrawRectangleArea(const Ref<Node>& t, float distance, float width);

}  // namespace RangeUtil
