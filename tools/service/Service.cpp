/*
 * Serves a settings file and the current time as JSON over HTTP, on the loopback address only. The
 * constructor checks the file, sets up the routes and binds the port; Serve then blocks, answering
 * on the port already bound.
 */
#include "service/Service.h"

#include <httplib.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";

Json ReadSettings(const std::filesystem::path& file) {
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so one
    // check catches both.
    Json settings = Json::parse(ReadFile(file), nullptr, false);
    if (!settings.is_object()) throw std::runtime_error(file.string() + " does not hold a JSON object");
    return settings;
}

void Answer(httplib::Response& response, const Json& data) {
    response.set_content(WriteJson({{"code", 0}, {"data", data}}), "application/json");
}

}  // namespace

Service::Service(int port, const std::filesystem::path& configFile) : server_(std::make_unique<httplib::Server>()) {
    // Read only so that an unsound file throws at the start.
    ReadSettings(configFile);
    server_->Get("/common/config/info", [configFile](const httplib::Request&, httplib::Response& response) {
        Answer(response, ReadSettings(configFile));
    });
    server_->Post("/common/common/time", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, {{"time", Clock::UnixSeconds()}});
    });
    // The library's default would let a second service share the port unnoticed.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Port 0 yields the number the system picked, and a failed bind yields -1.
    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

Service::~Service() = default;

void Service::Serve() { server_->listen_after_bind(); }
