#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

/// The window with its GL context, or the same without anything on screen. A process opens at most one.
class Display {
public:
    enum class Mode { Window, Offscreen };

    /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.0.
    Display(Mode mode, glm::ivec2 size, const std::string& title);

    /// Hands the window's events to Input and Application.
    void PollEvents();
    bool IsMinimised() const;

    /// Draws the scene and shows it.
    void Present();
    /// Draws the scene and reads it back.
    Bitmap Capture();
    /// Draws the scene and waits until the device has finished, for measuring.
    void DrawAndFinish();
    int LastDrawCalls() const { return renderer_->LastDrawCalls(); }

    /// A plain message box of the system's, for when the game cannot draw one of its own.
    void ShowMessage(const std::string& text);

private:
    Rect Viewport() const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};
