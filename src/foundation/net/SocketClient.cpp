/*
 * Runs one TCP connection as a coroutine, cuts its byte stream into frames, and separately counts
 * unanswered heartbeats. connect starts Serve, which appends what it receives to receiveBuffer and
 * lets ReadFrames take out the complete frames. Each change of status goes through setStatus,
 * which clears the connection's state at an end before it calls the owner back. The heartbeat has
 * no link to the socket: its owner sends the bytes and reports the replies.
 */
#include "foundation/net/SocketClient.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "foundation/core/Logging.h"
#include "foundation/time/TimerManager.h"

namespace {

constexpr size_t kReceiveBytes = 1024;
constexpr int kLongestBody = 16 << 20;

// Puts the last byte on top: 10 27 00 00 gives 0x2710, which is 10000. The unsigned cast stops a
// byte from 0x80 up from setting all the higher bits.
int ReadLittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(value);
}

}  // namespace

// At least 8, since ReadFrames takes the id and the length from the first 8 bytes. With 12, the
// other 4 are dropped.
SocketClient::SocketClient(std::string clientName, int headerBytes)
    : name(std::move(clientName)), headLength(std::max(headerBytes, 8)) {}

void SocketClient::connect(const std::string& ipStr, int port) {
    if (status == SocketStatus::CONNECTING || isConnected()) return LogManager::LogError("重复连接socket");
    setStatus(SocketStatus::CONNECTING, fmt::format("connect{}:{}", ipStr, port));
    Run(Serve(ipStr, port));
}

Task SocketClient::Serve(std::string ipStr, int port) {
    // A callback may close the connection and open another; this task then is no longer the one that serves.
    const auto own = socket = std::make_shared<TcpSocket>();
    const Ref<SocketClient> self = this;
    const auto serving = [&] { return self && socket == own; };
    try {
        co_await own->Connect(ipStr, port);
        setStatus(SocketStatus::CONNECTED, "success");
        while (serving()) {
            const std::string bytes = co_await own->Receive(kReceiveBytes);
            if (bytes.empty()) co_return setStatus(SocketStatus::CLOSE, "空数据 主动断开连接");
            receiveBuffer += bytes;
            ReadFrames();
        }
    } catch (const std::system_error& error) {
        // An error from a replaced socket must not end the connection that took its place.
        if (!serving()) co_return;
        if (isConnected()) LogManager::LogError(std::string("接收消息异常==") + error.what());
        setStatus(isConnected() ? SocketStatus::CLOSE : SocketStatus::FAILED, error.what());
    }
}

// Keeps its place between calls: msgLength is -1 until a header is read. If 10 bytes arrive of a
// frame with a 5-byte body, the header goes, 2 bytes wait, and the next 3 complete it. The loop
// condition is checked after each callback, which may have closed the client.
void SocketClient::ReadFrames() {
    for (const Ref<SocketClient> self = this; self && isConnected();) {
        if (msgLength == -1) {
            if (receiveBuffer.size() < headLength) return;
            msgId = ReadLittleEndian(receiveBuffer);
            msgLength = ReadLittleEndian(std::string_view(receiveBuffer).substr(4));
            receiveBuffer.erase(0, headLength);
            // Also keeps a received length of -1 from being taken for the "no header yet" mark.
            if (msgLength < 0 || msgLength > kLongestBody) {
                return setStatus(SocketStatus::CLOSE, fmt::format("a frame of {} bytes", msgLength));
            }
        }
        if (std::ssize(receiveBuffer) < msgLength) return;
        const std::string body = receiveBuffer.substr(0, msgLength);
        // The mark is restored before the callback runs, so the next pass starts at a header.
        receiveBuffer.erase(0, std::exchange(msgLength, -1));
        onReceiveMessage(body);
    }
}

void SocketClient::onReceiveMessage(const std::string& bytes) {
    if (const auto callback = onMessage) Guarded([&] { callback(msgId, bytes); });
}

void SocketClient::sendMsg(const std::string& bytes) {
    try {
        if (isConnected()) socket->Send(bytes);
    } catch (const std::system_error& error) {
        setStatus(SocketStatus::CLOSE, error.what());
    }
}

void SocketClient::setStatus(SocketStatus type, const std::string& str) {
    status = type;
    LogManager::LogError(EnumName(type) + "_______" + str);
    if (type == SocketStatus::CLOSE) LogManager::LogError(name + "=重置socket数据");
    if (type == SocketStatus::CLOSE || type == SocketStatus::FAILED) {
        // All of this comes before the callback, so that onClose or onError can call connect at
        // once and start with an empty buffer.
        StopTasks();
        socket.reset();
        receiveBuffer.clear();
        msgId = msgLength = -1;
    }
    const Action callback = type == SocketStatus::CONNECTED ? onOpen
                            : type == SocketStatus::FAILED  ? onError
                            : type == SocketStatus::CLOSE   ? onClose
                                                            : nullptr;
    if (callback) Guarded(callback);
}

void SocketHearBeat::start() {
    curMissCount = 0;
    TimerManager::instance().Register(interval, this, &SocketHearBeat::send, true);
    send();
}

void SocketHearBeat::stop() {
    curMissCount = 0;
    TimerManager::instance().UnRegister(this);
}

// With a limit of 2 and no replies, the first two calls send and the third, at count 3, times out.
// The callback is a copy and runs last, after stop has reset the count.
void SocketHearBeat::send() {
    const bool timedOut = ++curMissCount > maxPacketLoss;
    if (timedOut) {
        stop();
        LogManager::LogError("心跳超时");
    }
    if (const Action callback = timedOut ? timeOutCallback : sendCallback) callback();
}
