#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "engine/maths/Maths.h"

namespace Stage {

class GuiService;

struct GuiRow {
    float indent = 0;
    Color color = Colors::white;
    std::string_view tooltip;
};

// Immediate-mode widgets: what is asked for in a frame is shown in that frame, and a button answers whether it was
// just pressed. Lengths are pixels, with y running down from the top left of the area or scroll view. Widgets without
// a place of their own go one under another. A font size of 0 is the ordinary one.
class Gui {
public:
    using Body = std::function<void()>;

    // Widgets stand inside an area, whose `rect` is measured from the top left of the screen.
    void Area(const Rect& rect, const Body& body);
    // Fills the rest of the area. `position` is how far it is scrolled: it is obeyed, and follows the player.
    void ScrollView(Vec2& position, float barWidth, const Body& body);

    // Obeys colour and bold markup.
    void Label(std::string_view text, float fontSize = 0);
    bool Button(std::string_view label);
    bool Button(const Rect& rect, std::string_view label, float fontSize = 0);
    // A button as wide as the view with its label at the left. Gives the pointer button that pressed it.
    std::optional<PointerButton> Row(std::string_view label, const GuiRow& row = {});
    void Space(float height);

private:
    friend class GuiService;

    explicit Gui(GuiService& service) : m_service(service) {}

    GuiService& m_service;
    int m_areaCount = 0;
    int m_widgetCount = 0;
};

// The base of components with immediate-mode widgets. A subclass that overrides OnEnable or OnDisable calls these.
class GuiComponent : public Component {
public:
    // Every frame while it is enabled, drawn or not, after OnLateFrame.
    virtual void OnGui(Gui& gui) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Stage
