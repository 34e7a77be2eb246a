/*
 * Starts the service from a port and a settings file, and prints its address before serving, so
 * that a caller who passed port 0 learns the real one.
 */
#include <fmt/format.h>

#include <map>

#include "engine/core/Text.h"
#include "service/Service.h"

int main(int count, char** arguments) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < count; i += 2) options[arguments[i]] = arguments[i + 1];
    const std::optional<uint16_t> port = Text::ParseNumber<uint16_t>(options["--port"]);
    if (count != 5 || !port || options["--config"].empty()) {
        fmt::print(stderr, "usage: unfasten-service --port N --config FILE\n");
        return 2;
    }
    try {
        Service service(*port, options["--config"]);
        fmt::print("http://127.0.0.1:{}\n", service.Port());
        // Serve blocks, and piped output would otherwise sit in the buffer.
        std::fflush(stdout);
        service.Serve();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten-service: {}\n", error.what());
        return 1;
    }
}
