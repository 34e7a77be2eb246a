/*
 * Works out the time left from the device clock on every update, so missed frames add no error,
 * and calls the action when none is left.
 */
#include "engine/canvas/CountdownLabel.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

REGISTER_COMPONENT(CountdownLabel);

void CountdownLabel::StartCountdown(int64_t endUnixSeconds, Action onZero) {
    end_ = endUnixSeconds;
    onZero_ = std::move(onZero);
    running_ = true;
    Show();
}

std::string CountdownLabel::Spell(int64_t seconds, Format format) {
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    if (format == Format::Clock) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
    // 100000 seconds gives "1D 3H" here, but "27:46:40" as a clock.
    if (hours >= 24) return fmt::format("{}D {}H", hours / 24, hours % 24);
    return hours > 0 ? fmt::format("{}H {}M", hours, minutes) : fmt::format("{}M {:02}S", minutes, seconds % 60);
}

int64_t CountdownLabel::Show() {
    const int64_t now = Clock::UnixSeconds();
    const int64_t left = end_ > now ? end_ - now : 0;
    node->Get<Label>()->SetText(Spell(left, format));
    return left;
}

void CountdownLabel::OnUpdate() {
    if (!running_ || Show() > 0) return;
    running_ = false;
    // The action is taken out and the countdown stopped beforehand, so the action may itself start
    // a new one.
    if (const Action onZero = std::exchange(onZero_, nullptr)) onZero();
}
