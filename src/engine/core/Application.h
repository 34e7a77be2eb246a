#pragma once

#include <string>

#include "engine/core/Signal.h"

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// Something that the player must be told.
struct Notice {
    enum class Kind { SaveUnreadable, SaveFailed };

    Kind kind;
    std::string detail;  ///< where the unreadable file went, or why the write failed
};

/// The running program and the device under it.
struct Application {
    static Application& Get();

    std::string version;
    int targetFrameRate = 60;
    int qualityLevel = 4;  ///< 0 to 4; at 0 edges are not smoothed

    Signal<> onQuit;
    Signal<bool> onFocus;
    Signal<const Notice&> onNotice;
    /// The platform opens the page; a desktop without a listener opens nothing.
    Signal<const std::string&> onOpenUrl;

    /// Ends the program after this frame. A message is a failure, shown to the player.
    void Quit(std::string failureMessage = "");
    bool IsQuitting() const { return quitting_; }
    const std::string& Failure() const { return failure_; }

    static SystemLanguage Language();
    static int ProcessorCount();
    static int ProcessorMegahertz();
    static int MemoryMegabytes();

    Application();

private:
    bool quitting_ = false;
    std::string failure_;
};
