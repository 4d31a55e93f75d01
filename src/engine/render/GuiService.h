#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Batch.h"

struct ImGuiContext;

namespace Stage {

class GuiComponent;

// Runs the immediate-mode widgets each frame. The library behind them is not started before one is asked for.
class GuiService : public Service<GuiService> {
public:
    GuiService();

    void Add(GuiComponent& component);
    void Remove(GuiComponent& component);

    // Before a frame's first widget; later calls do nothing.
    void BeginFrame();
    // This frame's widgets, in screen pixels.
    void Draw(Batch& batch);

private:
    void RunWidgets();
    void Start();
    void LoadFont();

    std::vector<Ref<GuiComponent>> m_components;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context;
    std::shared_ptr<Texture> m_font;
    bool m_hasFrame = false;
    bool m_hadFrame = false;
    std::vector<Vertex> m_triangles;
};

}  // namespace Stage
