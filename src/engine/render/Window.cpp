#include "engine/render/Window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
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

SDL_Window* MakeWindow(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
}

}  // namespace

class Window::VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Ctrl+C ends a headless run at once; in a window it arrives as a request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) throw offscreen ? NoOpenGl() : NoDisplay();
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // SDL falls back on such a driver by itself when it finds no display.
    bool ShowsNothing() const {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == offscreenDriver || driver == "dummy" || driver == "evdev";
    }
};

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size) {
    auto video = std::make_unique<VideoSystem>(false);
    if (video->ShowsNothing()) throw NoDisplay();
    return std::unique_ptr<Window>(new Window(std::move(video), title, size, SDL_WINDOW_RESIZABLE));
}

std::unique_ptr<Window> Window::Offscreen() {
    return std::unique_ptr<Window>(new Window(std::make_unique<VideoSystem>(true), "", {1, 1}, SDL_WINDOW_HIDDEN));
}

Window::Window(std::unique_ptr<VideoSystem> video, const std::string& title, glm::ivec2 size, unsigned flags)
    : m_video(std::move(video)),
      m_window(MakeWindow(title, size, flags), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!m_context) throw NoOpenGl();
    if (flags & SDL_WINDOW_RESIZABLE) SDL_SetWindowMinimumSize(m_window.get(), smallestSize.x, smallestSize.y);
}

Window::~Window() = default;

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
