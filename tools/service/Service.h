#pragma once

#include <filesystem>
#include <memory>

namespace httplib {
class Server;
}

/// A stand-in for the game service: the remote configuration and the server time, on this machine only.
class Service {
public:
    /// The file holds the settings as one JSON object, and is read again for every request.
    /// Port 0 takes a free one. Throws when the file is unsound or the port is taken.
    Service(int port, const std::filesystem::path& configFile);
    ~Service();

    int Port() const { return port_; }
    /// Answers requests until the process ends.
    void Serve();

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
};
