#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// The side of the bridge that the device supplies: on a phone its SDK, on the desktop a stand-in.
class Host : public Object {
public:
    /// `arguments` is an array. Most methods return no text.
    virtual std::string Handle(const std::string& method, const Json& arguments) = 0;
};

/// A component whose methods the host may call by name.
class HostReceiver : public Component {
public:
    virtual void Receive(const std::string& callback, const Json& arguments) = 0;
};

/// Requests go to the host by method name; answers come back by callback name, on a later frame.
namespace HostBridge {

void SetHost(std::unique_ptr<Host> host);
/// Nothing where the device has no host.
Ref<Host> Current();

std::string Call(const std::string& method, const Json& arguments = Json::array());
/// Tells of every request: its method and its arguments.
Signal<const std::string&, const Json&>& OnCall();

/// For the host: calls the receiver on the scene's root node of that name.
void Answer(std::string nodeName, std::string callback, Json arguments = Json::array());
void Update();

}  // namespace HostBridge
