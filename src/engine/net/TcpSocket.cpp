/*
 * Drives a non-blocking socket from coroutines that ask the system once a frame whether it is
 * ready. Bytes that the system does not take at once stay in `queued_`, which Send and a waiting
 * Receive push out.
 */
#include "engine/net/TcpSocket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

[[noreturn]] void Fail(int error) { throw std::system_error(error, std::generic_category()); }

}  // namespace

TcpSocket::~TcpSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool TcpSocket::IsReady(short events) const {
    pollfd watched{descriptor_, events, 0};
    // A timeout of zero answers at once. Errors and hang-ups also count as ready, so the call that
    // follows gets to report them.
    return poll(&watched, 1, 0) > 0;
}

Task TcpSocket::Connect(std::string ipv4, int port) {
    sockaddr_in address{AF_INET, htons(port)};
    if (descriptor_ >= 0) Fail(EISCONN);
    if (port < 0 || port > UINT16_MAX || inet_pton(AF_INET, ipv4.c_str(), &address.sin_addr) != 1) Fail(EINVAL);
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) Fail(errno);
    if (connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        Fail(errno);
    }

    co_await NextFrame();
    co_await Until([this] { return IsReady(POLLOUT); });
    // Being writable means just that the attempt is over; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) Fail(error);
}

Async<std::string> TcpSocket::Receive(size_t mostBytes) {
    while (!IsReady(POLLIN)) {
        SendQueued();
        co_await NextFrame();
    }
    std::string bytes(mostBytes, '\0');
    const ssize_t count = recv(descriptor_, bytes.data(), bytes.size(), 0);
    if (count < 0) Fail(errno);
    co_return bytes.substr(0, count);
}

void TcpSocket::Send(std::string_view bytes) {
    queued_ += bytes;
    SendQueued();
}

void TcpSocket::SendQueued() {
    if (queued_.empty()) return;
    // The system may take 3 of 10 bytes; the other 7 stay queued in order. MSG_NOSIGNAL turns a
    // broken connection into an error instead of a signal that would end the process by default.
    const ssize_t count = send(descriptor_, queued_.data(), queued_.size(), MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN) Fail(errno);
    if (count > 0) queued_.erase(0, count);
}
