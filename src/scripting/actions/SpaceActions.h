#pragma once

#include "engine/machines/Action.h"

namespace Stage {
class Camera;
}

// Actions that measure and move things in space. An object that is left unset is the machine's own, unless said.
namespace Wendrake::Loomwork::Actions {

// Finds the nearest and the farthest of some objects. With nothing to measure from, or to, it writes nothing.
class CompareMultipleDistances : public Stage::Action {
public:
    static void Describe(Stage::Type<CompareMultipleDistances>& type);

    Stage::Var<Stage::Ref<Stage::Object>> gameObjectToCheck;
    Stage::Var<std::vector<Stage::Ref<Stage::Object>>> array;
    Stage::Var<Stage::Ref<Stage::Object>> storeMinDistanceGameObject;
    Stage::Var<float> storeMinDistance = 0;
    Stage::Var<Stage::Ref<Stage::Object>> storeMaxDistanceGameObject;
    Stage::Var<float> storeMaxDistance = 0;
    Stage::Var<bool> ignoreDisabled = false;

private:
    void OnEnter() override;
    void Measure();
};

// Stores the distance between two points.
class GetDistanceVector : public Stage::Action {
public:
    static void Describe(Stage::Type<GetDistanceVector>& type);

    Stage::Var<Stage::Vec3> posA;
    Stage::Var<Stage::Vec3> posB;
    Stage::Var<float> stock;

private:
    void OnEnter() override;
};

// Sends an event when an object faces another.
class IsLookingAt : public Stage::Action {
public:
    static void Describe(Stage::Type<IsLookingAt>& type);

    Stage::Var<Stage::Ref<Stage::Object>> gameObject;
    Stage::Var<Stage::Ref<Stage::Object>> target;
    Stage::Var<float> tolerance;  // degrees
    Stage::EventName sendEvent;
    Stage::Var<bool> everyFrames;

private:
    void OnEnter() override;
    void OnFrame() override;
};

// Tells whether an object's position is in view.
class IsInCamera : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<IsInCamera>& type);

    Stage::Var<Stage::Ref<Stage::Object>> gameObject;
    Stage::Var<Stage::Ref<Stage::Camera>> camera;  // the main one when unset
    Stage::Var<float> tolerance;                   // how far beyond the edges still counts, as a share of the view
    Stage::EventName trueEvent;
    Stage::EventName falseEvent;
    Stage::Var<bool> storeResult;

private:
    void Perform() override;
};

// Puts an object at another's place plus an offset or, without another, at the offset itself.
class MoveTo : public Stage::RepeatableAction {
public:
    enum class Space { World, Local };

    static void Describe(Stage::Type<MoveTo>& type);

    Stage::Var<Stage::Ref<Stage::Object>> ObjectToMove;
    Stage::Var<Stage::Ref<Stage::Transform>> targetPos;
    Stage::Var<Stage::Vec3> targetPosVec;
    Space space = Space::World;  // of the offset: local is the target's space, or else the moved object's parent's
    Stage::Var<bool> copyRotation;

private:
    void Perform() override;
};

// Stores a random point inside a sphere.
class RandomVector3Area : public Stage::Action {
public:
    static void Describe(Stage::Type<RandomVector3Area>& type);

    Stage::Var<Stage::Vec3> areaCenter;
    Stage::Var<float> areaRadius = 1;
    Stage::Var<Stage::Vec3> storeResult;

private:
    void OnEnter() override;
};

// Watches a vector, and sends an event in each frame in which it has changed. Never finishes.
class Vector3Changed : public Stage::Action {
public:
    static void Describe(Stage::Type<Vector3Changed>& type);

    Stage::Var<Stage::Vec3> vector3Variable;
    Stage::EventName changedEvent;
    Stage::Var<bool> storeResult;

private:
    void OnEnter() override;
    void OnFrame() override;

    Stage::Vec3 m_last;
};

}  // namespace Wendrake::Loomwork::Actions
