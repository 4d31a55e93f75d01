#include "engine/render/Window.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace Stage {
namespace {

constexpr const char* offscreenDriver = "offscreen";
constexpr glm::ivec2 smallestSize{320, 180};

DisplayError NoDisplay() {
    return DisplayError("There is no display to open a window on. To run without one, pass --headless.");
}

DisplayError NoOpenGl() {
    return DisplayError(fmt::format(
        "OpenGL ES 3 is not available ({}). Install the packages libgl1-mesa-dri, libegl-mesa0 and libgles2.",
        SDL_GetError()));
}

// SDL falls back on such a driver by itself when it finds no display.
bool ShowsNothing(std::string_view driver) {
    return driver == offscreenDriver || driver == "dummy" || driver == "evdev";
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

std::atomic<bool> displayLost = false;

// Left to itself, the X library ends the program here and then, in its exit handlers, waits for ever on the connection
// that has just broken. Instead the call that found the break returns, and the frame loop ends the game.
int OnBrokenConnection(::Display*) {
    displayLost = true;
    return 0;
}

void KeepRunning(::Display*, void*) {}

void WatchTheConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(OnBrokenConnection);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
}

// The drivers stay loaded until the program ends: they are slow to load, and lose memory each time they are unloaded.
void LoadDrivers(bool offscreen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Ctrl+C ends a headless run at once; in a window it arrives as a request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw offscreen ? NoOpenGl() : NoDisplay();
    }
    if (!offscreen && ShowsNothing(SDL_GetCurrentVideoDriver())) throw NoDisplay();
    AskForOpenGlEs3();
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw NoOpenGl();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size) {
    LoadDrivers(false);
    return std::unique_ptr<Window>(new Window(title, size, SDL_WINDOW_RESIZABLE));
}

std::unique_ptr<Window> Window::Offscreen() {
    LoadDrivers(true);
    return std::unique_ptr<Window>(new Window("", {1, 1}, SDL_WINDOW_HIDDEN));
}

Window::Window(const std::string& title, glm::ivec2 size, unsigned flags)
    : m_window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!m_context) throw NoOpenGl();
    if (flags & SDL_WINDOW_RESIZABLE) SDL_SetWindowMinimumSize(m_window.get(), smallestSize.x, smallestSize.y);
    WatchTheConnection(m_window.get());
}

// Closing a window or its context waits for the display's answer, which would never come.
Window::~Window() {
    if (!displayLost) return;
    m_context.release();
    m_window.release();
}

bool Window::DisplayLost() {
    return displayLost;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(m_window.get(), size.x, size.y);
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

std::vector<glm::ivec2> Window::DisplaySizes() const {
    const int display = SDL_GetWindowDisplayIndex(m_window.get());
    std::vector<glm::ivec2> sizes;
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    }
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());  // one for each refresh rate
    return sizes;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window.get());
}

}  // namespace Stage
