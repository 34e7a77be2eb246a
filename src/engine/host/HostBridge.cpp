/*
 * Passes requests straight to the host and queues its answers until Update hands them to receivers
 * in the scene. All of it works on one shared State.
 */
#include "engine/host/HostBridge.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Scene.h"

namespace HostBridge {
namespace {

struct State {
    struct Pending {
        std::string nodeName, callback;
        Json arguments;
    };
    std::unique_ptr<Host> host;
    std::vector<Pending> answers;
    Signal<const std::string&, const Json&> onCall;
};

}  // namespace

void SetHost(std::unique_ptr<Host> host) { Immortal<State>().host = std::move(host); }

Ref<Host> Current() { return Immortal<State>().host.get(); }

Signal<const std::string&, const Json&>& OnCall() { return Immortal<State>().onCall; }

std::string Call(const std::string& method, const Json& arguments) {
    // Without a host the listeners of OnCall hear nothing of the request.
    if (!Current()) return "";
    OnCall()(method, arguments);
    return Current()->Handle(method, arguments);
}

void Answer(std::string nodeName, std::string callback, Json arguments) {
    Immortal<State>().answers.push_back({std::move(nodeName), std::move(callback), std::move(arguments)});
}

void Update() {
    // The list is taken out first, so an answer that a receiver causes waits for the next Update
    // instead of growing the list under the loop.
    for (const State::Pending& answer : std::exchange(Immortal<State>().answers, {})) {
        Guarded(
            [&] { Scene::FindRoot(answer.nodeName)->Get<HostReceiver>()->Receive(answer.callback, answer.arguments); });
    }
}

}  // namespace HostBridge
