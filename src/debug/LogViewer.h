#pragma once

#include <deque>
#include <mutex>

#include "engine/canvas/Label.h"

/// The in-game log: the latest lines of the game's log, over the screen, for a tester without a console. It hears
/// the log from the moment it is made, shown or not.
class LogViewer : public Component {
public:
    /// What shows and hides; the viewer's own node stays active so that it keeps hearing.
    Ref<Node> panel;
    Ref<Label> text;

    FIELDS(panel, text)

    /// Shows the viewer, or hides it again. Nothing while there is none.
    static void Toggle();
    static bool IsShown();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Hear(Log::Severity severity, const std::string& line);

    /// Lines may come from other threads.
    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool changed_ = false;

    static inline Ref<LogViewer> current;
};
