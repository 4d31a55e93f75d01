#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/GpuName.h"
#include "engine/render/Window.h"

namespace Stage {

// The window, if the run has one, and the settings behind `Screen`, which hold without it too.
class Display : public Service<Display> {
public:
    // Throws DisplayError.
    void OpenWindow(const std::string& title);
    // Null in a run without one.
    Window* GetWindow() const { return m_isOpen ? m_window.get() : nullptr; }

    // The window's, or else an offscreen one, made on first use. Throws DisplayError.
    GpuContext Context();

    glm::ivec2 Size() const { return m_isOpen ? m_window->Size() : m_size; }
    void SetSize(glm::ivec2 size);
    bool IsFullScreen() const { return m_fullScreen; }
    void SetFullScreen(bool fullScreen);
    bool VerticalSync() const { return m_verticalSync; }
    void SetVerticalSync(bool on);

    int targetFrameRate = 60;

private:
    std::shared_ptr<Window> m_window;
    bool m_isOpen = false;
    glm::ivec2 m_size{1280, 720};
    bool m_fullScreen = false;
    bool m_verticalSync = true;
};

}  // namespace Stage
