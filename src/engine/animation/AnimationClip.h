#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/maths/Maths.h"

namespace Stage {

class Object;

// Something that clips change: up to four numbers, its axes.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Field, Parameter };

    static constexpr int axisCount = 4;

    bool operator==(const AnimatedProperty&) const = default;

    Kind kind = Kind::Position;
    std::string object;     // a name or path below the animated object; "." is that object itself
    std::string component;  // of `Enabled` and `Field`
    std::string name;       // of the field or the parameter
};

// A call to the components of the animated object, made when playback passes its time.
struct AnimationEvent {
    void SendTo(const Object& object) const;

    float time = 0;
    std::string operation;
    std::variant<std::monostate, int, float, std::string> argument;
};

// Curves over a stretch of time. A "progress" is a time in lengths of the clip, and runs on past 1.
struct AnimationClip {
    struct Track {
        AnimatedProperty property;
        int axis = 0;
        Curve curve;
    };

    // Where in the curves a progress falls, in seconds.
    float TimeAt(double progress) const;
    // How many times the clip plays from one progress to another.
    float PlaysBetween(double from, double to) const;
    // Appends the events from `from` up to, but not at, `to`: each once at most, and none when going backwards.
    void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& passed) const;

    float length = 0;  // seconds
    bool loop = false;
    // The root motion of one play, spread evenly over it: along the object's own axes, and degrees about its up.
    Vec3 travel;
    float turn = 0;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

template <>
struct Codec<AnimationClip> {
    static void Read(const Node& node, AnimationClip& clip, Reader& reader);
};

}  // namespace Stage
