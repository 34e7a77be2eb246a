#pragma once

/// What the decoration page asks of the home page beneath it. Each does nothing while the home page is not made.
namespace HomeLink {

/// Refreshes the bubble over the next step of the shown house.
void UpdateBuildBubble();
/// Slides the home page's edge groups back in.
void SlideEdgesIn();
/// Redraws the home page's build button.
void RedrawBuildButton();

}  // namespace HomeLink
