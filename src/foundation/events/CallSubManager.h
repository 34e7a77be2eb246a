#pragma once

#include <map>

#include "foundation/events/PubSubManager.h"

/// Named requests that are answered at once. Its first use adds the bus's second drain of each frame.
class CallSubManager : public Singleton<CallSubManager> {
public:
    using Handler = std::function<Payload(const Payload&)>;

    CallSubManager() { PubSubManager::AddDrain(); }

    /// The first handler of an id stays.
    void Register(const std::string& msgId, Handler func);
    void UnRigster(const std::string& msgId) { dic.erase(msgId); }
    Payload Call(const std::string& msgId, const Payload& o);

private:
    std::map<std::string, Handler> dic;
};
