#pragma once

#include "interaction/triggers/Triggers.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {

// The base of the events that change the camera while the player stays. They do nothing until there is one.
class CameraTriggerEvent : public TriggerEvent {
public:
    void OnCustomTriggerEnter() final;
    void OnCustomTriggerExit() final;

private:
    void OnStart() override { StartSequence(FindCamera()); }
    Stage::Sequence FindCamera();

    virtual void Apply(GameCamera& camera) = 0;
    virtual void Restore(GameCamera& camera) = 0;

    Stage::Ref<GameCamera> m_camera;
};

// Changes what the camera follows.
class GameCameraTriggerEvent : public CameraTriggerEvent {
public:
    static void Describe(Stage::Type<GameCameraTriggerEvent>& type);

    GameCamera::Mode mode = GameCamera::Mode::FollowPlayer;
    Stage::Ref<Stage::Transform> target;  // for `FollowPoint`
    Stage::Ref<Stage::Transform> t1, t2;  // for `Middle`

private:
    void Apply(GameCamera& camera) override;
    void Restore(GameCamera& camera) override;

    GameCamera::Mode m_modeWhenEntered = GameCamera::Mode::FollowPlayer;
    GameCamera::Parameters m_parametersWhenEntered;
};

// Changes how much the camera shows.
class GameCameraSizeTriggerEvent : public CameraTriggerEvent {
public:
    static void Describe(Stage::Type<GameCameraSizeTriggerEvent>& type);

    GameCamera::SizeMode mode = GameCamera::SizeMode::Manual;
    bool overrideAttenuation = false;
    float attenuation = 2;
    float targetSize = 20;              // for `Manual`
    GameCamera::Transforms transforms;  // these four for `KeepObjectsVisible`
    float additionalSize = 2;
    float minSize = 5;
    float maxSize = 20;

private:
    void Apply(GameCamera& camera) override;
    void Restore(GameCamera& camera) override;

    GameCamera::SizeMode m_modeWhenEntered = GameCamera::SizeMode::Manual;
    GameCamera::Parameters m_parametersWhenEntered;
    float m_attenuationWhenEntered = 0;
};

}  // namespace Wendrake
