#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"

/// A TCP connection that never blocks a frame. Every failure throws, with the system's words for it.
class TcpSocket : public Object {
public:
    ~TcpSocket() override;

    Task Connect(std::string ipv4, int port);
    /// The next bytes to arrive; none when the peer has closed the connection.
    Async<std::string> Receive(size_t mostBytes);
    /// What the system cannot take now goes out while Receive waits.
    void Send(std::string_view bytes);

private:
    bool IsReady(short events) const;
    void SendQueued();

    int descriptor_ = -1;
    std::string queued_;
};
