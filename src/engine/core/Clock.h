#pragma once

#include <cstdint>

namespace Stage {

// What the functions of `Time` read, and the runtime advances.
struct Clock {
    void Advance(float realSeconds);
    // Whether another physics step fits into the time that has passed; if so, it is counted.
    bool TakePhysicsStep();

    // Whether a moment has come. Frame times are floats, so sixty frames of 1/60 s need not add up to exactly 1.
    static bool Reached(double now, double moment) { return now >= moment - 1e-5; }

    std::int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

}  // namespace Stage
