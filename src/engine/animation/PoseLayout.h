#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Resource.h"

namespace Stage {

// One value for each property of a layout, in its order.
using Pose = std::vector<Vec4>;

// A clip whose tracks know their places in a pose.
struct PlacedClip {
    // Adds `weight` of the way from `from` to the clip's values; with no `from`, `weight` of the values themselves.
    void BlendInto(Pose& pose, const Pose* from, double progress, float weight) const;

    Resource<const AnimationClip> clip;
    std::vector<std::size_t> places;  // one a track
};

// Numbers the properties that a set of clips change, so that playing them needs no names.
class PoseLayout {
public:
    struct Entry {
        AnimatedProperty property;
        glm::bvec4 axes;  // those that some clip changes
    };

    PlacedClip Place(Resource<const AnimationClip> clip);
    std::span<const Entry> Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Stage
