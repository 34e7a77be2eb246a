#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

/// A sheet that the desktop host draws over the game, where a phone would show one of the system's.
struct HostSheet {
    static constexpr const char* kNodeName = "HostSheet";

    int titleId = 0;
    std::string subject;  ///< what it is about, such as a pack; above the figure
    std::string figure;   ///< shown large: a price
    std::string text;
    int acceptId = 0, declineId = 0;  ///< the buttons' texts; 0 for no such button
    /// Above 0, the sheet counts down in real seconds and then accepts by itself.
    float countdownSeconds = 0;

    /// Waits for the sheets asked for before it, shows this one, and tells whether it was accepted.
    /// A task that ends while its sheet is up takes the sheet with it.
    static Async<bool> Show(HostSheet sheet);
    /// Nothing while none is up.
    static Ref<Node> Shown();
};
