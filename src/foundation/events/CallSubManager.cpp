/*
 * Keeps one handler for each id and returns its answer directly.
 */
#include "foundation/events/CallSubManager.h"

#include "foundation/core/Logging.h"

void CallSubManager::Register(const std::string& msgId, Handler func) {
    if (!dic.emplace(msgId, std::move(func)).second) LogManager::LogError("相同Call=====" + msgId);
}

Payload CallSubManager::Call(const std::string& msgId, const Payload& o) {
    // Runs a copy, so a handler may unregister its own id while it runs.
    if (dic.contains(msgId)) return Handler(dic[msgId])(o);
    LogManager::LogError("不存在Call=====" + msgId);
    return {};
}
