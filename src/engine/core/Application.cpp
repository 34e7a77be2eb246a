/*
 * Keeps the program's shared state and answers questions about the device. Quit merely records the
 * request, for others to read through IsQuitting and Failure.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/Immortal.h"

Application::Application() : version(UNFASTEN_VERSION) {}

Application& Application::Get() { return Immortal<Application>(); }

void Application::Quit(std::string failureMessage) {
    quitting_ = true;
    // The first failure message stays; later ones do not replace it.
    if (failure_.empty()) failure_ = std::move(failureMessage);
}

SystemLanguage Application::Language() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty wins.
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    // Cuts encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW".
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return SystemLanguage::ChineseTraditional;
    // Must follow the traditional regions, which share this prefix.
    if (name.starts_with("zh_")) return SystemLanguage::ChineseSimplified;
    if (name == "zh") return SystemLanguage::Chinese;
    return name.starts_with("en") ? SystemLanguage::English : SystemLanguage::Other;
}

int Application::ProcessorCount() { return SDL_GetCPUCount(); }

int Application::MemoryMegabytes() { return SDL_GetSystemRAM(); }

int Application::ProcessorMegahertz() {
    constexpr int kWhenUnknown = 2000;
    // Stays 0 when the file cannot be read, which selects the fallback.
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz > 0 ? kilohertz / 1000 : kWhenUnknown;
}
