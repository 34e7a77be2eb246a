#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The node at "PAGE/PATH" on a shown page, or on another root such as "HostSheet". Throws when there is none.
/// Where namesakes stand side by side, "Item#2" is the second that is active.
Ref<Node> FindShown(const std::string& pageAndPath);
