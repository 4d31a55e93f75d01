#pragma once

#include "engine/maths/Maths.h"

// The picture that the player sees, in pixels from the bottom left. It has a size also in a run that never draws.
namespace Stage::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

// Also resizes the window, if there is one.
void SetSize(int width, int height);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

// The sizes that the display offers, smallest first.
std::vector<glm::ivec2> Resolutions();

// Frames a second; 0 or less for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int frameRate);

bool VerticalSync();
void SetVerticalSync(bool on);

}  // namespace Stage::Screen
