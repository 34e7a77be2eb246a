#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/render/Display.h"

/// The whole game without a window. Time moves only when it runs frames, and all input takes the real path.
class Driver : public Object {
public:
    /// The rest of a command's line.
    class Arguments {
    public:
        explicit Arguments(std::string text) : text_(std::move(text)) {}
        /// Each takes the next word, and throws when it is missing or no number.
        std::string Word();
        double Number();
        Vec2 Point();
        std::string Rest();

    private:
        std::string text_;
    };
    /// Answers with the members to add to {"ok": true}, or throws the error.
    using Command = std::function<Json(Driver&, Arguments&)>;

    /// The options that the driver adds to the game's.
    static inline const std::vector<std::string> kExtraOptions{"--seed", "--now"};

    explicit Driver(const Options& options);

    /// For a static initialiser in the file that holds the commands.
    static bool Define(std::initializer_list<std::pair<const std::string, Command>> commands);
    /// Runs one line, and answers {"ok": true, ...} or {"ok": false, "error": ...}.
    Json Execute(const std::string& line);

    void Frame();
    /// When set, hears the milliseconds of each frame's game step: update and physics, without drawing or waiting.
    std::function<void(double milliseconds)> onStep;
    void Wait(double seconds);
    /// Runs frames until the condition holds. False after so many seconds of game time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    void Click(Vec2 at);
    /// Moves at a hand's pace, and rests before it lets go unless `fling` is set.
    void Drag(Vec2 from, Vec2 to, bool fling = false);
    void Press(Vec2 at);
    void Release();
    /// Runs frames until all input so far has been seen.
    void DeliverInput();
    Display& Screen();

    /// Each gives what has gathered since it was last asked.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    Json TakeCalls() { return std::exchange(calls_, Json::array()); }

private:
    glm::ivec2 size_;
    std::unique_ptr<Display> display_;
    std::vector<std::string> errors_;
    Json calls_ = Json::array();
};
