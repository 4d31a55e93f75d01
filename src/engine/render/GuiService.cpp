/*
 * Takes Dear ImGui through a frame and turns what it produces into quads for a batch. RunWidgets
 * lets each running component ask for widgets; the first area calls BeginFrame, which starts the
 * library if need be, feeds it input and opens its frame. RunWidgets then closes the frame, and
 * Draw translates its triangles when the overlays are drawn. The steps are tied together by
 * m_hasFrame, which says whether anything was asked for since RunWidgets last began.
 */
#include "engine/render/GuiService.h"

#include <imgui.h>

#include "engine/Stage.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Stage {
namespace {

constexpr std::string_view fontPath = "Fonts/Fallback";
constexpr float bakedFontSize = 32;
constexpr float linesOnScreen = 36;  // at the ordinary font size
// Pairs of first and last letter, closed by a 0. The library keeps the pointer until it builds the
// font, so the array has to outlive the call it is passed to.
constexpr ImWchar letters[] = {U' ', U'ÿ', U'▲', U'◀', 0};

void FeedInput(ImGuiIO& io) {
    constexpr float shortestFrame = 1e-4f;
    // The library requires time to pass between frames, so a delta of 0 is raised a little.
    io.DeltaTime = std::max(Time::RealDelta(), shortestFrame);
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The library counts y from the top: on a screen 720 high, a pointer at 700 becomes 20.
    io.MousePos = {Input::PointerPosition().x, io.DisplaySize.y - Input::PointerPosition().y};
    io.MouseDown[ImGuiMouseButton_Left] = Input::PointerHeld(PointerButton::Left);
    io.MouseDown[ImGuiMouseButton_Right] = Input::PointerHeld(PointerButton::Right);
    io.MouseDown[ImGuiMouseButton_Middle] = Input::PointerHeld(PointerButton::Middle);
    io.MouseWheel = Input::Wheel().y;
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

GuiService::GuiService() : m_context(nullptr, ImGui::DestroyContext) {
    Join(Phase::Layout, &GuiService::RunWidgets);
}

void GuiService::Add(GuiComponent& component) {
    m_components.emplace_back(&component);
}

void GuiService::Remove(GuiComponent& component) {
    std::erase(m_components, Ref(&component));
}

void GuiService::BeginFrame() {
    if (std::exchange(m_hasFrame, true)) return;
    if (!m_context) Start();
    ImGuiIO& io = ImGui::GetIO();
    FeedInput(io);
    // The tap that brings widgets up must not press one of them.
    if (!m_hadFrame) std::ranges::fill(io.MouseDown, false);
    // A line takes a 36th of the height: on a screen 1080 high that is 30 pixels, so letters baked
    // at 32 are scaled by 0.9375.
    io.FontGlobalScale = io.DisplaySize.y / linesOnScreen / bakedFontSize;
    ImGui::NewFrame();
}

void GuiService::Draw(Batch& batch) {
    if (!m_hasFrame) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    // Turns the library's downward y over: at a height of 720, a vertex at 20 lands at 700.
    batch.SetTransform(PoseMatrix({0, data.DisplaySize.y, 0}, {}, {1, -1, 1}));
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            m_triangles.clear();
            // Three indices become four vertices: 0 1 2 0 2 3 turn into the quads 0 1 2 2 and 0 2
            // 3 3.
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                m_triangles.push_back(ToVertex(list->VtxBuffer[command.VtxOffset + index]));
                // A quad that ends on its third corner is a triangle.
                if (m_triangles.size() % 4 == 3) m_triangles.push_back(m_triangles.back());
            }
            const ImVec4& clip = command.ClipRect;
            batch.PushClip(Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w}));
            // One texture serves for plain shapes too, since the library draws them with a white
            // spot in its font atlas.
            batch.AddQuads({m_font.get()}, m_triangles);
            batch.PopClip();
        }
    }
}

void GuiService::RunWidgets() {
    // The old value tells BeginFrame whether widgets were already up in the frame before.
    m_hadFrame = std::exchange(m_hasFrame, false);
    Gui gui(*this);
    // Walks over a copy, since OnGui may enable or disable components and so change the list.
    for (const Ref<GuiComponent>& component : std::vector(m_components)) {
        if (component && component->IsRunning()) Contain(*component, [&] { component->OnGui(gui); });
    }
    // Reached also when a component has failed; the guards in Gui have ended its windows by then.
    // Without a frame there may be no context to call.
    if (m_hasFrame) ImGui::Render();
}

void GuiService::Start() {
    m_context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Promises that Draw adds VtxOffset to each index, so that the library may make lists longer
    // than 16-bit indices reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Has to happen before the first NewFrame, which needs a finished font atlas.
    LoadFont();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FramePadding = {10, 6};
    style.FrameRounding = 4;
    style.Colors[ImGuiCol_Button] = {0.16f, 0.14f, 0.24f, 0.9f};
    style.Colors[ImGuiCol_ChildBg] = {0.05f, 0.04f, 0.1f, 0.75f};
}

void GuiService::LoadFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.SizePixels = bakedFontSize;
    config.OversampleH = 1;
    // The library takes the file on trust, so it only gets one that the game's own reader accepts.
    std::optional<std::string> file;
    if (Resources::Find<FontFace>(fontPath))
        file = Resources::ReadBytes(fmt::format("{}{}", fontPath, FontFace::suffix));
    // Bytes read from the file belong to the string, so the atlas must not free them.
    config.FontDataOwnedByAtlas = !file;
    ImFont& font = file ? *atlas.AddFontFromMemoryTTF(file->data(), file->size(), bakedFontSize, &config, letters)
                        : *atlas.AddFontDefault(&config);

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    // Works only once the call above has built the font. From here on ► is drawn with the glyph of
    // ▶.
    font.AddRemapChar(U'►', U'▶');
    Image image(width, height);
    // White with the coverage as alpha leaves the colour to the vertices. Rows keep the library's
    // order, so ToVertex passes texture coordinates on unchanged.
    for (Pixel& pixel : image.Pixels()) pixel = {255, 255, 255, *coverage++};
    m_font = std::make_shared<Texture>(std::move(image));
    // The pixels now live in m_font; the atlas keeps the measures of its glyphs, which layout
    // still needs.
    atlas.ClearTexData();
}

}  // namespace Stage
