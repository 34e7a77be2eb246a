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
    Log::Listen([self = Ref<LogViewer>(this)](Log::Severity severity, const std::string& line) {
        if (self) self->Hear(severity, line);
    });
}

void LogViewer::OnDestroy() {
    if (current.Get() == this) current = nullptr;
}

void LogViewer::Hear(Log::Severity severity, const std::string& line) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(Mark(severity) + line);
    if (lines_.size() > kShownLines) lines_.pop_front();
    changed_ = true;
}

void LogViewer::OnUpdate() {
    std::string shown;
    {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(changed_, false)) return;
        for (const std::string& line : lines_) shown += line + "\n";
    }
    text->SetText(shown);
}

void LogViewer::Toggle() {
    if (current) current->panel->SetActive(!current->panel->IsActive());
}

bool LogViewer::IsShown() { return current && current->panel->IsActiveInHierarchy(); }
