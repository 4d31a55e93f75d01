#pragma once

#include <string_view>

#include "engine/core/Transform.h"

// Bones are ordinary objects, known by their names. A figure is flat: it lies in its XY plane and looks along +x.
namespace Stage {

enum class HumanBone {
    Hips,
    Spine,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

// What can be matched to a target. `Root` is the animated object itself.
enum class BodyPart { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// `root` for ".", else the first object of that name or path at any depth below it.
Ref<Transform> FindBone(Transform& root, std::string_view path);
Ref<Transform> FindBone(Transform& root, HumanBone bone);
Ref<Transform> FindBone(Transform& root, BodyPart part);

// A turn within the figure's plane, anticlockwise as seen from the front.
inline Quat Hinge(float degrees) {
    const float half = Radians(degrees) / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

}  // namespace Stage
