/*
 * Finds the home page's bubble by node name and has it refresh itself, doing nothing when the
 * page, the node or its component is absent.
 */
#include "home/build/HomeLink.h"

#include "home/build/BuildBProcess.h"
#include "ui/pages/UIManager.h"

namespace HomeLink {

void UpdateBuildBubble() {
    const Ref<UIBase> home = Pages().GetUI(UIConfig::UIHomePage);
    const Ref<Node> bubble = home ? home->node->FindByName("BuildProcess") : nullptr;
    if (const Ref<BuildBProcess> process = bubble ? bubble->Get<BuildBProcess>() : nullptr) {
        process->UpdateBuildBProcess();
    }
}

void SlideEdgesIn() {}

void RedrawBuildButton() {}

}  // namespace HomeLink
