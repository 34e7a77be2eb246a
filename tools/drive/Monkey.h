#pragma once

#include <set>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Random.h"

/// Random input over the whole game: taps, drags, pinches, the wheel and the back key anywhere on the screen, weighted
/// towards the buttons and screws that show so that pages are reached and levels end, with jumps of the clock and a
/// host whose advertisements and store answer in every way they can. It stops at the first sign of a game that a
/// player could not go on with: an error line, or a stretch in which nothing can be tapped, input stays blocked, or
/// nothing that the player does changes the pages.
class Monkey {
public:
    /// Seconds of game time without a button that can be pressed, after which the player is held up.
    static constexpr double kLongestHold = 12;
    /// Inputs after which the same pages still standing mean that nothing the player does leads anywhere.
    static constexpr int kLongestStay = 2500;

    Monkey(Driver& driver, uint64_t seed) : driver_(driver), dice_(seed) {}

    /// Plays that many inputs. Throws at the first fault, naming the input it followed.
    void Play(int64_t inputs);
    int64_t Played() const { return played_; }
    /// Every page that has shown, by class name.
    const std::set<std::string>& PagesReached() const { return reached_; }

private:
    void PlayOne();
    void TapAButton();
    bool TapAScrew();
    void Pinch();
    void JumpTheClock();
    void SwitchTheHost();
    void Check();
    [[noreturn]] void Fail(const std::string& what) const;

    Driver& driver_;
    Dice dice_;
    int64_t played_ = 0;
    double heldSince_ = -1;  ///< game seconds, or -1 while something can be pressed
    std::string pages_;      ///< the pages that showed at the last change
    int64_t pagesSince_ = 0;
    std::string lastInput_;
    std::set<std::string> reached_;
};
