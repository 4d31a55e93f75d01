#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Color.h"
#include "engine/physics/Contacts.h"

namespace Wendrake {

// One reaction of a trigger, which lists it among its events.
class TriggerEvent : public Stage::Component {
public:
    virtual void OnCustomTriggerEnter() = 0;
    virtual void OnCustomTriggerExit() = 0;
};

// A place that reacts to being entered and left: first its events, in order, then the calls that the scene has bound.
class BaseTrigger : public Stage::Component {
public:
    static void Describe(Stage::Type<BaseTrigger>& type);

    void TriggerEnterEvent();
    void TriggerExitEvent();

    std::vector<Stage::Ref<TriggerEvent>> events;
    Stage::SceneEvent onTriggerEnter;
    Stage::SceneEvent onTriggerExit;

protected:
    virtual void OnTriggerEnterCustom() {}
    virtual void OnTriggerExitCustom() {}
};

// Reports each collider that enters or leaves the volume on its object.
class Trigger : public BaseTrigger, public Stage::TriggerListener {
public:
    static void Describe(Stage::Type<Trigger>& type);

    void OnTriggerEnter(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;
    void OnDrawAids(Stage::Aids& aids) override;

    bool orientationTrigger = false;       // a gate: leaving it forwards is an entry, and leaving it backwards an exit
    std::vector<std::string> collideTags;  // none: any collider
    Stage::Color gizmoColor = Stage::Colors::red;

protected:
    void OnAuthoringReset() override;

private:
    bool Accepts(const Stage::Collider& other) const;
};

// Reports the player coming near and going away, by distance alone.
class PlayerTrigger : public BaseTrigger {
public:
    static void Describe(Stage::Type<PlayerTrigger>& type);

    float enterDistance = 2;
    float exitDistance = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    Stage::Ref<Stage::Object> m_player;
    bool m_active = false;
};

// Sets a trigger on the animator of whatever its object bumps into.
class SetTriggerOnCollision : public Stage::Component, public Stage::CollisionListener {
public:
    static void Describe(Stage::Type<SetTriggerOnCollision>& type);

    void OnCollisionEnter(const Stage::Collision& collision) override;

    std::string colliderTag;  // empty: any collider
    int triggerHash = 0;
};

}  // namespace Wendrake
