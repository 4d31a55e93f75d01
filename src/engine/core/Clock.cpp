/*
 * Keeps game time, real time and physics time, and answers the `Time` functions from the current
 * runtime's clock. `Advance` moves a frame on; `TakePhysicsStep` is then to be repeated until it
 * returns false, which also switches `Delta` back from the fixed step to the frame's length.
 * `SinceProcessStart` asks the operating system instead.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/RuntimeParts.h"
#include "engine/core/Time.h"

namespace Stage {

void Clock::Advance(float realSeconds) {
    ++frame;
    realDelta = Clamp(realSeconds, 0, infinity);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
}

// With a step of 0.02, `now` at 0.05 and `physicsNow` at 0, two calls succeed and the third fails,
// leaving 0.01 for `PhysicsLead`.
bool Clock::TakePhysicsStep() {
    inPhysicsStep = Reached(now, physicsNow + Time::physicsStep);
    if (inPhysicsStep) physicsNow += Time::physicsStep;
    return inPhysicsStep;
}

namespace Time {
namespace {

Clock& TheClock() {
    return RuntimeParts::Current().clock;
}

}  // namespace

float Delta() {
    return TheClock().inPhysicsStep ? physicsStep : TheClock().delta;
}
float RealDelta() {
    return TheClock().realDelta;
}
double Now() {
    return TheClock().now;
}
double SinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name, the second field, is in parentheses and may hold spaces. The start is the 22nd field, in
    // ticks since the machine booted.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    // Begins at 3 because the cut dropped the first two fields; nineteen are skipped.
    for (int field = 3; field < 22; ++field) fields >> skipped;
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RealNow() {
    return TheClock().realNow;
}
std::int64_t FrameCount() {
    return TheClock().frame;
}
float PhysicsLead() {
    return Progress(static_cast<float>(TheClock().now - TheClock().physicsNow), physicsStep);
}
float Scale() {
    return TheClock().scale;
}

// Takes effect at the next `Advance`; 0 stops game time while real time runs on.
void SetScale(float scale) {
    constexpr float fastest = 100;
    TheClock().scale = Clamp(scale, 0, fastest);
}

}  // namespace Time
}  // namespace Stage
