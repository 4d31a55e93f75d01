/*
 * Turns the running scene into a finished picture in m_screen, which stands for the window or,
 * without one, is a texture that can be read back. DrawFrame sets the order: cameras with their
 * image effects, then the aids if the options ask for them, then overlays and widgets, so that
 * what comes later lies on top. These steps share one m_batch, which is begun anew for each and
 * handed to the device before the next. They also use m_screen and m_device as they are, since
 * DrawFrame has set up both by then.
 */
#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Stage.h"
#include "engine/core/Runtime.h"
#include "engine/render/Aids.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Display.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/GuiService.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"

namespace Stage {
namespace {

// Effects run game code between the gathering of the views and their use, so cameras and effects
// are held as Refs and tested again before each use.
struct View {
    Ref<Camera> camera;
    std::vector<Ref<ImageEffect>> effects;
};

// Chosen before anything is drawn, so that DrawCameras knows how many effects to count down. The
// cast is to a reference: an effect that is no component makes it throw.
std::vector<Ref<ImageEffect>> EffectsAtWork(const Camera& camera) {
    std::vector<Ref<ImageEffect>> effects;
    camera.GetObject().Notify<ImageEffect>([&](ImageEffect& effect) {
        if (dynamic_cast<Component&>(effect).IsRunning() && effect.NeedsPicture()) effects.push_back(&effect);
    });
    return effects;
}

// In drawing order, from the last camera that paints over everything before it.
std::vector<View> ShownViews() {
    std::vector<Camera*> cameras(Camera::Running().begin(), Camera::Running().end());
    // Sorts a copy, and stably: cameras of equal depth keep the order in which they are listed.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::vector<View> views;
    for (Camera* camera : cameras) {
        // With depths 0, 1 and 2, of which only 1 clears, the view of 0 is dropped together with
        // its effects, and 1 and 2 remain. So only the first view can be one that clears.
        if (camera->clearsPicture) views.clear();
        views.push_back({camera, EffectsAtWork(*camera)});
    }
    return views;
}

// Pixels from the bottom left, with z flattened so that nothing is too near or too far.
Mat4 ScreenProjection(Vec2 size) {
    Mat4 projection = glm::ortho(0.f, size.x, 0.f, size.y);
    projection[2][2] = 0;
    return projection;
}

}  // namespace

Graphics::Graphics() {
    Display::Get();  // outlives the device
    Join(Phase::Drawing, &Graphics::DrawIfWanted);
}

// Defined here because deleting the device needs the complete type, which the header only
// declares.
Graphics::~Graphics() = default;

// Leaves a pending request as it is, so the same frame may be drawn once more in the drawing
// phase.
Image Graphics::Capture() {
    DrawFrame();
    return m_device->Read(*m_screen);
}

const Batch& Graphics::Gather(const Camera& camera) {
    // The size comes from the display, since m_screen is null until the first frame is drawn.
    m_batch.Begin(camera.ViewProjection(), Display::Get().Size());
    AddToBatch(DrawOrder::Get().SeenBy(camera), &camera);
    return m_batch;
}

Device& Graphics::GetDevice() {
    if (!m_device) m_device = std::make_unique<Device>(Display::Get().Context());
    return *m_device;
}

void Graphics::DrawIfWanted() {
    Window* window = Display::Get().GetWindow();
    // The exchange comes first so that a request is used up even when a window has the frame drawn
    // anyway.
    if (!std::exchange(m_requested, false) && !window) return;
    DrawFrame();
    if (window) window->Present();
}

void Graphics::DrawFrame() {
    const glm::ivec2 size = Display::Get().Size();
    if (!m_screen || m_screen->Size() != size) {
        m_screen = Display::Get().GetWindow() ? RenderTexture::OfWindow(size) : std::make_shared<RenderTexture>(size);
    }
    // GetDevice creates the device if need be, so this has to precede the steps below.
    GetDevice().SetTime(Time::Now());
    DrawCameras();
    if (Runtime::Current().Options().aids) DrawAids();
    DrawOverlays();
    m_temporaries.DropIdle();
}

// The picture stays in temporary textures until the last image effect has put it on the screen.
void Graphics::DrawCameras() {
    const std::vector<View> views = ShownViews();
    std::size_t effectsLeft = 0;
    // Effects of all views count, since the picture has to start in a temporary texture even if
    // only the last camera has one.
    for (const View& view : views) effectsLeft += view.effects.size();

    Picture picture = effectsLeft > 0 ? m_temporaries.Take(m_screen->Size()) : m_screen;
    const bool hasBackground = !views.empty() && views.front().camera->clearsPicture;
    // Clears also when there is no camera, as a temporary texture still holds what was last drawn
    // into it.
    m_device->Clear(*picture, hasBackground ? views.front().camera->backgroundColor : Colors::black);
    for (const View& view : views) {
        if (view.camera) m_device->Draw(Gather(*view.camera), *picture);
        // With two effects the count falls to 1 and then 0, so the second one writes to the
        // screen. Cameras after that draw straight onto it.
        for (const Ref<ImageEffect>& effect : view.effects) picture = Apply(effect, picture, --effectsLeft == 0);
    }
}

Graphics::Picture Graphics::Apply(const Ref<ImageEffect>& effect, const Picture& source, bool toScreen) {
    const Picture result = toScreen ? m_screen : m_temporaries.Take(source->Size());
    // An effect that is gone or fails is replaced by a plain copy, so that the chain goes on and
    // the last link still reaches the screen.
    const bool done = effect && Contain(*effect.As<Component>(), [&] { effect->OnImageEffect(*source, *result); });
    if (!done) Blit(*source, *result);
    return result;
}

void Graphics::DrawAids() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    m_batch.Begin(camera->ViewProjection(), m_screen->Size());
    Aids aids(m_batch, camera->GetTransform().Rotation(), m_screen->Size());
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->IsRunning()) Contain(*component, [&] { component->OnDrawAids(aids); });
    }
    m_device->Draw(m_batch, *m_screen);
}

void Graphics::DrawOverlays() {
    m_batch.Begin(ScreenProjection(m_screen->Size()), m_screen->Size());
    AddToBatch(DrawOrder::Get().Overlays(), nullptr);
    GuiService::Get().Draw(m_batch);
    m_device->Draw(m_batch, *m_screen);
}

void Graphics::AddToBatch(std::span<Renderer* const> renderers, const Camera* camera) {
    for (Renderer* renderer : renderers) {
        // A renderer that fails does not stop the others: the batch is unwound before the next one
        // adds to it.
        if (!Contain(*renderer, [&] { renderer->Draw(m_batch, camera); })) m_batch.Unwind();
    }
}

}  // namespace Stage
