/*
 * Exec only opens the overlay and returns; Init and OnEnter run later, from the overlay's open
 * callback, and Destroy undoes both by dropping subscriptions and closing the overlay.
 */
#include "ingame/tutorial/GuideCommand.h"

#include "engine/core/Names.h"
#include "foundation/core/Logging.h"
#include "ingame/tutorial/UIGuidePage.h"
#include "ui/pages/UIManager.h"

void GuideCommand::Destroy() {
    running = false;
    Bus().unRegister(this);
    OnExit();
    if (page) page->Close();
}

void GuideCommand::Exec() {
    // The same command object serves each run of its step, so an earlier finish must be cleared.
    IsFinish = false;
    running = true;
    UIGuidePageVo vo;
    vo.openCallBack = WhileAlive([this] { ExecFinish(); });
    Pages().PushView(UIConfig::UIGuidePage, vo);
}

void GuideCommand::ExecFinish() {
    if (!running) return;
    page = Pages().GetUI(UIConfig::UIGuidePage).As<UIGuidePage>();
    Init();
    OnEnter();
    FerolinLogger::Log("Guide", fmt::format("引导执行...{}", EnumName(GuideType())));
}
