/*
 * Setters record their value before passing it to an open window, so OpenWindow can apply settings
 * made earlier.
 */
#include "engine/render/Display.h"

namespace Stage {

void Display::OpenWindow(const std::string& title) {
    if (m_window) throw std::logic_error("the window must be opened once, before anything is drawn");
    m_window = Window::Open(title, m_size);
    m_isOpen = true;
    m_window->SetFullScreen(m_fullScreen);
    m_window->SetVerticalSync(m_verticalSync);
}

GpuContext Display::Context() {
    // Leaves m_isOpen false, so settings do not reach the offscreen window; but m_window is now
    // taken, and OpenWindow will throw.
    if (!m_window) m_window = Window::Offscreen();
    return m_window;
}

void Display::SetSize(glm::ivec2 size) {
    constexpr int longestSide = 8192;
    m_size = glm::clamp(size, 1, longestSide);
    if (m_isOpen) m_window->SetSize(m_size);
}

void Display::SetFullScreen(bool fullScreen) {
    m_fullScreen = fullScreen;
    if (m_isOpen) m_window->SetFullScreen(fullScreen);
}

void Display::SetVerticalSync(bool on) {
    m_verticalSync = on;
    if (m_isOpen) m_window->SetVerticalSync(on);
}

}  // namespace Stage
