#pragma once

#include <cstdint>

#include "engine/canvas/Label.h"

/// Shows, on the Label of the same node, the time left until a moment on the device clock.
class CountdownLabel : public Component {
public:
    enum class Format {
        Letters,  ///< the two largest units: "13D 5H", "4M 07S"
        Clock,    ///< "27:04:09"
    };

    Format format = Format::Letters;

    FIELDS(format)

    /// `onZero` runs once, on the first frame that the label is shown with no time left.
    void StartCountdown(int64_t endUnixSeconds, Action onZero = nullptr);
    void Stop() { running_ = false; }

    static std::string Spell(int64_t seconds, Format format);

protected:
    void OnUpdate() override;

private:
    int64_t Show();

    int64_t end_ = 0;
    Action onZero_;
    bool running_ = false;
};
