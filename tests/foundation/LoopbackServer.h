#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <thread>

/// A real HTTP server on this machine, on a thread of its own, for the game's clients to talk to.
/// Add the handlers to `server`, then Start. `Hang` holds an answer back until the server is destroyed.
class LoopbackServer {
public:
    ~LoopbackServer() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        woken_.notify_all();
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Start() {
        // A kept-alive connection would hold the server's end for seconds.
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// Within a handler: waits for so many seconds, or until the server ends. True in the second case, when the
    /// handler should return at once, since what the test gave it may be gone.
    bool Hang(double seconds = 60) {
        std::unique_lock lock(mutex_);
        return woken_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return ending_; });
    }

    httplib::Server server;
    std::atomic<int> requests = 0;

private:
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool ending_ = false;
};

/// Binds a socket to a free port on loopback, and gives that port.
inline int BindToLoopback(int socket) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "binding to loopback");
    }
    return ntohs(address.sin_port);
}

/// A port on which nothing listens, for a connection that is refused.
inline int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const int port = BindToLoopback(probe);
    close(probe);
    return port;
}

/// Real seconds since some moment, for measuring how long something took.
inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
