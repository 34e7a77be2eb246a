/*
 * Opens the window and its OpenGL ES context, turns the window's events into input, and shows what
 * Renderer draws. The constructor goes in a fixed order: SDL's settings, the video driver, the GL
 * attributes, the window, the context and last the renderer. After that, PollEvents feeds Input
 * and Application, while Present, Capture and DrawAndFinish share one way of drawing and differ in
 * what becomes of the frame. Drawing sizes are in pixels, event positions in window units, so each
 * side fits its own rectangle.
 */
#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

void HandleKey(SDL_Keycode key, bool repeat) {
    // Holding the key presses Back once, since repeats are skipped here; Backspace and Enter act
    // again on each repeat.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeat) Input::PressKey(Input::Key::Back);
    if (key == SDLK_BACKSPACE) Input::PressKey(Input::Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PressKey(Input::Key::Enter);
}

void HandleWindow(Uint8 change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Get().onFocus(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) Application::Get().onFocus(false);
}

}  // namespace

Display::Display(Mode mode, glm::ivec2 size, const std::string& title) {
    // A software rasteriser allocates large blocks every frame; handing them back to the system doubles frame time.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // With glibc, blocks below 32 MiB now come from the heap, where a freed block can be used
    // again, instead of being mapped and unmapped each time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // SDL chooses its driver during initialisation, so the variable must be set before. It also
    // lets the driver check below accept "offscreen".
    if (mode == Mode::Offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Without these two hints a finger could arrive twice, under its own id and as the mouse, and
    // a mouse click also as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display to open a window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver without a screen is accepted only if the variable asked for it; one that SDL fell
    // back to by itself counts as having no display.
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open a window on");
    }

    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The context becomes current on this thread as it is created, which the GL calls from here on
    // rely on.
    Require(window_ && SDL_GL_CreateContext(window_), "OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window_, 90, 160);
    SDL_GL_SetSwapInterval(1);
    renderer_ = std::make_unique<Renderer>();
}

Rect Display::Viewport() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // A side of 0 pixels is raised to 2, so that FitInto gets no empty area.
    return Screen::FitInto(glm::max(pixels, 2));
}

bool Display::IsMinimised() const { return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

void Display::PollEvents() {
    glm::ivec2 window;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    const Rect area = Screen::FitInto(glm::max(window, 2));
    // SDL counts y downwards and the screen counts it upwards. Take a window 300 high with an area
    // from (0, 50) to (100, 250): the mouse at (50, 100) flips to (50, 200), lies (50, 150) into
    // the area, and so lands at (0.5, 0.75) of Screen::Size(). Points beside the area give values
    // outside that range.
    const auto at = [&](float x, float y) { return (Vec2(x, window.y - y) - area.min) / area.Size() * Screen::Size(); };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 300 wide is
        // 150.
        const auto finger = [&] { return at(event.tfinger.x * window.x, event.tfinger.y * window.y); };
        const bool left = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_QUIT: Application::Get().Quit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
            case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.repeat); break;
            case SDL_TEXTINPUT: Input::Type(event.text.text); break;
            case SDL_MOUSEMOTION: Input::Move(kMouseTouch, at(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY); break;
            case SDL_MOUSEBUTTONDOWN:
                if (left) Input::Press(kMouseTouch, at(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (left) Input::Release(kMouseTouch, at(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN: Input::Press(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERMOTION: Input::Move(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERUP: Input::Release(event.tfinger.fingerId, finger()); break;
            default: break;
        }
    }
}

void Display::Present() {
    const Rect viewport = Viewport();
    const RenderTexture& frame = renderer_->Draw(viewport.Size());
    const glm::ivec2 low = viewport.min, high = viewport.max;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Framebuffer());
    // Clears the whole window, as the blit fills only the viewport and the margins would otherwise
    // show leftovers.
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame may differ in size from the viewport; the blit then stretches it without
    // smoothing.
    glBlitFramebuffer(0, 0, frame.Size().x, frame.Size().y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SDL_GL_SwapWindow(window_);
}

Bitmap Display::Capture() { return renderer_->Draw(Viewport().Size()).Read(); }

void Display::DrawAndFinish() {
    renderer_->Draw(Viewport().Size());
    // Without this, a measurement would cover little more than queuing the commands.
    glFinish();
}

void Display::ShowMessage(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window_), text.c_str(), window_);
}
