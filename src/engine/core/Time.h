#pragma once

#include <cstdint>

// All in seconds. Game time follows the time scale; real time does not.
namespace Stage::Time {

constexpr float physicsStep = 0.02f;

// The game time of this frame; during a physics step, that step's.
float Delta();
float RealDelta();
// Since the run began, as of the start of this frame.
double Now();
double RealNow();
// Since the process began, the loading of its libraries included: wall-clock time, to a hundredth of a second.
double SinceProcessStart();
// 1 during the first frame.
std::int64_t FrameCount();
// How far game time is past the last physics step, as a share of a step: for smoothing what physics moves.
float PhysicsLead();

float Scale();
// From the next frame on. 0 stops game time.
void SetScale(float scale);

}  // namespace Stage::Time
