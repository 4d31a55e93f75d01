#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

// Small components that put objects in their places.
namespace Wendrake {

// Keeps its object with a target, on the chosen axes.
class FollowObject : public Stage::Component {
public:
    static void Describe(Stage::Type<FollowObject>& type);

    void SetTarget(Stage::Ref<Stage::Transform> newTarget) { objectToFollow = newTarget; }
    void RemoveTarget() { objectToFollow = nullptr; }

    Stage::Ref<Stage::Transform> objectToFollow;
    bool followXAxis = true;
    bool followYAxis = true;
    bool followZAxis = true;
    bool followRotationX = false;
    bool followRotationY = false;
    bool followRotationZ = false;
    Stage::Vec3 offsetPosition;  // along the target's axes
    Stage::Vec3 offsetRotation;  // degrees
    float lerpSpeed = -1;        // per second; 0 or less follows at once

private:
    void OnLateFrame() override;
};

// Makes copies of a template as its children when it is created.
class InstantiateObject : public Stage::Component {
public:
    static void Describe(Stage::Type<InstantiateObject>& type);

    Stage::Ref<Stage::Object> prefab;
    int instances = 0;
    bool startActive = false;

private:
    void OnCreate() override;
};

// Moves its object under another parent when it is created, without moving it in the world.
class SetParentOnAwake : public Stage::Component {
public:
    static void Describe(Stage::Type<SetParentOnAwake>& type);

    Stage::Ref<Stage::Transform> parent;

private:
    void OnCreate() override;
};

}  // namespace Wendrake
