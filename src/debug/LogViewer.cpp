/*
 * Keeps the latest log lines in a queue and lays them out in a label. The log's listener calls
 * Hear, which touches only data under the mutex; OnUpdate copies that data under the lock and
 * works on the label after releasing it.
 */
#include "debug/LogViewer.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(LogViewer);

namespace {

constexpr size_t kShownLines = 28;

constexpr const char* Mark(Log::Severity severity) {
    switch (severity) {
        case Log::Severity::Error: return "E ";
        case Log::Severity::Warning: return "W ";
        case Log::Severity::Info: return "I ";
    }
    return "";
}

}  // namespace

void LogViewer::OnCreate() {
    current = Ref<LogViewer>(this);
    // The listener stays registered after the viewer is gone, hence the Ref that is tested before
    // each use.
    Log::Listen([self = Ref<LogViewer>(this)](Log::Severity severity, const std::string& line) {
        if (self) self->Hear(severity, line);
    });
}

void LogViewer::OnDestroy() {
    // A newer viewer may already be current and must not be cleared by an older one.
    if (current.Get() == this) current = nullptr;
}

void LogViewer::Hear(Log::Severity severity, const std::string& line) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(Mark(severity) + line);
    if (lines_.size() > kShownLines) lines_.pop_front();
    changed_ = true;
}

void LogViewer::OnUpdate() {
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(changed_, false)) return;
        lines.assign(lines_.begin(), lines_.end());
    }
    // The newest lines that fit, as long lines wrap.
    for (size_t first = 0; first < lines.size(); ++first) {
        // Each pass drops one more old line: if 25 of 28 fit, the pass with first = 3 is kept.
        std::string shown;
        for (size_t i = first; i < lines.size(); ++i) shown += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        text->SetText(shown);
        if (!text->Overflows()) return;
    }
    // Even the newest line alone overflows.
    text->SetText("");
}

void LogViewer::Toggle() {
    if (current) current->panel->SetActive(!current->panel->IsActive());
}

bool LogViewer::IsShown() { return current && current->panel->IsActiveInHierarchy(); }
