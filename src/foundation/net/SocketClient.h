#pragma once

#include <string>

#include "engine/net/TcpSocket.h"

enum class SocketStatus { None, CONNECTING, CONNECTED, FAILED, CLOSE };

/// One TCP connection that receives frames: a 32-bit id and a 32-bit length, both little-endian, then the body.
/// No feature uses it at present. Its callbacks come from the frame loop.
class SocketClient : public Object {
public:
    explicit SocketClient(std::string clientName, int headerBytes = 8);

    Action onOpen, onClose, onError;
    std::function<void(int msgId, const std::string& body)> onMessage;

    void connect(const std::string& ipStr, int port);
    void disConnect() { setStatus(SocketStatus::CLOSE, "手动关闭连接"); }
    /// The bytes go out as they are; the sender builds its own frames.
    void sendMsg(const std::string& bytes);
    bool isConnected() const { return status == SocketStatus::CONNECTED; }
    SocketStatus Status() const { return status; }
    void onReceiveMessage(const std::string& bytes);

private:
    Task Serve(std::string ipStr, int port);
    void ReadFrames();
    void setStatus(SocketStatus type, const std::string& str);

    std::string name;
    size_t headLength;
    SocketStatus status = SocketStatus::None;
    std::shared_ptr<TcpSocket> socket;
    std::string receiveBuffer;
    int msgId = -1, msgLength = -1;  ///< of the frame whose header has been read
};

/// Sends a heartbeat at an interval, and times out when too many in a row go unanswered.
class SocketHearBeat : public Object {
public:
    explicit SocketHearBeat(Action onSend = nullptr, Action timeOut = nullptr, float seconds = 5, int packetLoss = 2)
        : sendCallback(std::move(onSend)),
          timeOutCallback(std::move(timeOut)),
          interval(seconds),
          maxPacketLoss(packetLoss) {}

    void start();
    void stop();
    /// The owner calls this on each reply.
    void receive() { curMissCount = 0; }

private:
    void send();

    Action sendCallback, timeOutCallback;
    float interval;
    int maxPacketLoss;
    int curMissCount = 0;
};
