/*
 * Turns the argument list into an Options in one pass from left to right, starting from the
 * defaults, so a repeated option overwrites its earlier value. A bad argument ends the pass with
 * an exception.
 */
#include "app/Options.h"

#include "engine/core/Text.h"

namespace {

namespace fs = std::filesystem;

fs::path DefaultSaveDir() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the path is relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "unfasten";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/unfasten";
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 90, kLargest = 8192;
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // A side that is no number becomes 0, below kSmallest, so the range test rejects it too. The
    // count of sides needs its own test: "540x960x540" would otherwise pass as 540 by 540.
    const glm::ivec2 size(Text::ParseNumber<int>(sides.front()).value_or(0),
                          Text::ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, kSmallest, kLargest) != size) {
        throw std::runtime_error("--size takes a width and a height in pixels, such as 540x960");
    }
    return size;
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& extraNames) {
    // Two parent steps go from the program to the directory above its own: /game/bin/play gives
    // /game/assets.
    Options options{DefaultSaveDir(), fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Advances the loop's own index, so the value is consumed here and not read as the next
        // option. `name` still refers to the option, for the message.
        const auto value = [&] {
            if (++i == arguments.size()) throw std::runtime_error(name + " needs a value");
            return arguments[i];
        };
        if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--save-dir") {
            options.saveDir = value();
        } else if (name == "--assets") {
            options.assets = value();
        } else if (name == "--service") {
            options.service = value();
        } else if (name == "--size") {
            options.size = ParseSize(value());
        } else if (std::ranges::count(extraNames, name) > 0) {
            options.extra[name] = value();
        } else {
            throw std::runtime_error("unknown option " + name + " (--help lists them)");
        }
    }
    return options;
}

const char* Options::Usage() {
    return "  --save-dir DIR   where the game is saved (default: ~/.local/share/unfasten)\n"
           "  --assets DIR     the baked assets (default: ../assets from the program)\n"
           "  --service URL    the game service (default: none, so the game starts offline)\n"
           "  --size WxH       the window, in pixels (default: 540x960)\n"
           "  --help           this text\n"
           "  --version        the game's version\n";
}
