/*
 * Passes questions and changes about the player's picture on to the one Display, which holds the
 * state; nothing is kept here.
 */
#include "engine/render/Screen.h"

#include "engine/render/Display.h"

namespace Stage::Screen {

int Width() {
    return Display::Get().Size().x;
}

int Height() {
    return Display::Get().Size().y;
}

Vec2 Size() {
    return Display::Get().Size();
}

float Aspect() {
    const Vec2 size = Size();
    // Size gives floats, so 1280 by 720 comes to 1.78, where whole numbers would give 1.
    return size.x / size.y;
}

void SetSize(int width, int height) {
    Display::Get().SetSize({width, height});
}

bool IsFullScreen() {
    return Display::Get().IsFullScreen();
}

void SetFullScreen(bool fullScreen) {
    Display::Get().SetFullScreen(fullScreen);
}

std::vector<glm::ivec2> Resolutions() {
    // Without a window there is no display to ask, so a fixed list is given, also smallest first.
    if (const Window* window = Display::Get().GetWindow()) return window->DisplaySizes();
    return {{960, 540}, {1280, 720}, {1920, 1080}};
}

int TargetFrameRate() {
    return Display::Get().targetFrameRate;
}

void SetTargetFrameRate(int frameRate) {
    Display::Get().targetFrameRate = frameRate;
}

bool VerticalSync() {
    return Display::Get().VerticalSync();
}

void SetVerticalSync(bool on) {
    Display::Get().SetVerticalSync(on);
}

}  // namespace Stage::Screen
