#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

namespace Stage {

// Why nothing can be drawn on this machine, in words for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A window whose OpenGL ES 3 context is current for as long as it lives. Both ways to make one throw DisplayError.
class Window {
public:
    static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size);
    // Needs no display and shows nothing: only its context is of use.
    static std::unique_ptr<Window> Offscreen();
    // Whether the connection to the display of a window has broken. Nothing shows any more, and the program should end.
    static bool DisplayLost();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 Size() const;
    void SetSize(glm::ivec2 size);
    void SetFullScreen(bool fullScreen);
    void SetVerticalSync(bool on);
    // Smallest first.
    std::vector<glm::ivec2> DisplaySizes() const;

    void Present();

private:
    Window(const std::string& title, glm::ivec2 size, unsigned flags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace Stage
