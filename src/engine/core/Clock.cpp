#include "engine/core/Clock.h"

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

void SetScale(float scale) {
    constexpr float fastest = 100;
    TheClock().scale = Clamp(scale, 0, fastest);
}

}  // namespace Time
}  // namespace Stage
