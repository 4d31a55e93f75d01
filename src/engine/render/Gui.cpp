/*
 * Builds the widgets out of Dear ImGui calls, inside the window that Area begins or the child that
 * ScrollView begins. Area opens the library's frame through the service, so the other widgets
 * belong in its body. Identities come from two counters that start at 0 in each new Gui, so the
 * library knows a widget again by its place in the order of calls. A button is made in two steps:
 * a blank one takes the input, then the label is painted over its rectangle.
 */
#include "engine/render/Gui.h"

#include <imgui.h>

#include "engine/core/Utf8.h"
#include "engine/render/GuiService.h"
#include "engine/text/Markup.h"

namespace Stage {
namespace {

// Ends what was begun, also when the code in between throws.
class Finally {
public:
    explicit Finally(void (*end)()) : m_end(end) {}
    // A copy would run the end twice. Returning one from a function still works, since it is built
    // in place.
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { m_end(); }

private:
    void (*m_end)();
};

Finally UseFontSize(float size) {
    // From an ordinary size of 20, a wanted 30 gives a scale of 1.5. GetFontSize includes the
    // scale in force, so this counts on that being 1 beforehand.
    if (size > 0) ImGui::SetWindowFontScale(size / ImGui::GetFontSize());
    return Finally([] { ImGui::SetWindowFontScale(1); });
}

ImU32 Packed(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

void DrawText(ImVec2 position, std::string_view text, const Color& color) {
    // The end is passed because a string view need not be followed by a zero.
    ImGui::GetWindowDrawList()->AddText(position, Packed(color), text.data(), text.data() + text.size());
}

ImVec2 TextSize(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size());
}

// Draws the letters [first, end), which hold no line break, in runs of one look.
void DrawLine(const StyledText& text, std::size_t first, std::size_t end) {
    // Tints are laid over white before they are compared, so that runs split only where the
    // visible colour changes.
    const auto colorOf = [&](std::size_t letter) { return text.tints[letter].Over(Colors::white); };
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ImVec2 pen = start;
    // Nine letters of which the third to fifth are bold make runs of 2, 3 and 4 letters.
    for (std::size_t next = first; first < end; first = next) {
        while (next < end && colorOf(next) == colorOf(first) && text.styles[next] == text.styles[first]) ++next;
        const std::string run = Utf8::Encode(std::u32string_view(text.letters).substr(first, next - first));
        DrawText(pen, run, colorOf(first));
        // Bold is the same run drawn again one pixel to the right. The pen still moves by the
        // plain width.
        if (text.styles[first].bold) DrawText({pen.x + 1, pen.y}, run, colorOf(first));
        pen.x += TextSize(run).x;
    }
    // Drawing into the list does not move the cursor, so a dummy claims the room. An empty line
    // has no width but keeps its full height.
    ImGui::Dummy({pen.x - start.x, ImGui::GetFontSize()});
}

// Labels are drawn apart from their buttons, since the library would read marks of its own in them.
bool BlankButton(int id, ImVec2 size) {
    ImGui::PushID(id);
    const bool pressed = ImGui::Button("", size);
    ImGui::PopID();
    return pressed;
}

// Has to follow the button at once, since it asks for the rectangle of the last item.
void DrawOnLastButton(std::string_view label, float alignment, const Color& color) {
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax(), size = TextSize(label);
    const float padding = ImGui::GetStyle().FramePadding.x;
    // A button 200 wide with a padding of 10 and a text 100 wide has 80 to spare: an alignment of
    // 0.5 moves the text by 40. A text that is too wide gets 0, so it starts at the padding and is
    // cut off at the right.
    const float spare = std::max(high.x - low.x - 2 * padding - size.x, 0.f);
    ImGui::PushClipRect(low, high, true);
    DrawText({low.x + padding + spare * alignment, (low.y + high.y - size.y) / 2}, label, color);
    ImGui::PopClipRect();
}

ImVec2 PaddedSize(std::string_view label) {
    const ImVec2 size = TextSize(label), padding = ImGui::GetStyle().FramePadding;
    return {size.x + 2 * padding.x, size.y + 2 * padding.y};
}

}  // namespace

void Gui::Area(const Rect& rect, const Body& body) {
    // Comes before any other library call here, since it creates the context at first use.
    m_service.BeginFrame();
    ImGui::SetNextWindowPos({rect.x, rect.y});
    // The library takes a size of 0 as a wish to fit the contents, hence at least 1.
    ImGui::SetNextWindowSize({std::max(rect.width, 1.f), std::max(rect.height, 1.f)});
    ImGui::Begin(fmt::format("Area {}", m_areaCount++).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground);
    const Finally end(ImGui::End);
    body();
}

void Gui::ScrollView(Vec2& position, float barWidth, const Body& body) {
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barWidth);
    ImGui::BeginChild(ImGui::GetID(fmt::format("View {}", m_widgetCount++).c_str()), {}, false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    // The child has read the bar size by now; popping it here keeps it from the body.
    ImGui::PopStyleVar();
    const Finally end(ImGui::EndChild);

    // A position other than the one given out last frame was set by the caller.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    // This storage belongs to the child window, so each view remembers a pair of its own.
    const ImGuiID xKey = ImGui::GetID("x"), yKey = ImGui::GetID("y");
    const Vec2 shown(ImGui::GetScrollX(), ImGui::GetScrollY());
    // Say y was given out as 40 and the player has since scrolled to 55: a caller that passes 40
    // again receives 55, while one that passes 0 sends the view to 0. Before anything is stored
    // both read as 0, so another starting position is obeyed.
    if (position == Vec2(memory.GetFloat(xKey), memory.GetFloat(yKey))) {
        position = shown;
    } else {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    }
    // Stored before the body runs, so that a position changed in there counts as set by the caller
    // next time.
    memory.SetFloat(xKey, position.x);
    memory.SetFloat(yKey, position.y);
    body();
}

void Gui::Label(std::string_view text, float fontSize) {
    const Finally font = UseFontSize(fontSize);
    const StyledText styled = ParseMarkup(text, {});
    // The comparison includes the size so that a text that is empty or ends in a break still gets
    // its last, empty line: "a" and a break give the ranges [0, 1) and [2, 2).
    for (std::size_t first = 0; first <= styled.letters.size();) {
        const std::size_t end = std::min(styled.letters.find(U'\n', first), styled.letters.size());
        DrawLine(styled, first, end);
        first = end + 1;
    }
}

bool Gui::Button(std::string_view label) {
    const bool pressed = BlankButton(m_widgetCount++, PaddedSize(label));
    DrawOnLastButton(label, 0.5f, Colors::white);
    return pressed;
}

bool Gui::Button(const Rect& rect, std::string_view label, float fontSize) {
    const Finally font = UseFontSize(fontSize);
    ImGui::SetCursorPos({rect.x, rect.y});
    const bool pressed = BlankButton(m_widgetCount++, {rect.width, rect.height});
    DrawOnLastButton(label, 0.5f, Colors::white);
    return pressed;
}

std::optional<PointerButton> Gui::Row(std::string_view label, const GuiRow& row) {
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + row.indent);
    const ImVec2 size = PaddedSize(label);
    // A label wider than the view widens the button, so that the view can be scrolled sideways to
    // read it.
    const bool pressed = BlankButton(m_widgetCount++, {std::max(size.x, ImGui::GetContentRegionAvail().x), size.y});
    // Rows scrolled out of sight still take up their room, but their labels are not drawn.
    if (ImGui::IsItemVisible()) DrawOnLastButton(label, 0, row.color);
    if (pressed) return PointerButton::Left;
    // The button above answers to the left pointer button alone; the other two are read from their
    // release over the row.
    if (!ImGui::IsItemHovered()) return std::nullopt;

    // The format keeps percent signs in the tooltip from being read as marks, and the length
    // stands in for a closing zero.
    if (!row.tooltip.empty()) ImGui::SetTooltip("%.*s", int(row.tooltip.size()), row.tooltip.data());
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Right)) return PointerButton::Right;
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Middle)) return PointerButton::Middle;
    return std::nullopt;
}

void Gui::Space(float height) {
    ImGui::Dummy({0, height});
}

void GuiComponent::OnEnable() {
    GuiService::Get().Add(*this);
}

void GuiComponent::OnDisable() {
    GuiService::Get().Remove(*this);
}

}  // namespace Stage
