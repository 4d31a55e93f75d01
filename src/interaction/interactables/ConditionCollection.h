#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Color.h"
#include "interaction/interactables/Condition.h"

namespace Stage {
class AudioClip;
class Sprite;
}  // namespace Stage

namespace Wendrake {

class ReactionCollection;

// One action that an interactable offers: when it is offered, how its button looks and sounds, and what it runs.
class ConditionCollection : public Collection<Condition> {
public:
    static void Describe(Stage::Type<ConditionCollection>& type);

    // Called by the interactable, when that starts.
    void Init();

    // Whether all conditions hold or, with `inverse`, at least one fails. Those after a failing one are not asked.
    bool Check(const Interactor& interactor) const;
    bool CheckAndReact(Interactor& interactor);
    void React(Interactor& interactor);
    void OnBeginMove() { onBeginMove.Raise(); }

    // How often it has run, a run under way included.
    int execution() const { return m_execution; }
    // The label, in the current language.
    const std::string& actionName() const { return m_actionName; }
    bool isPickUp() const { return m_isPickUp; }

    int actionNameIndex = 0;  // among the numbered texts
    Stage::Ref<ReactionCollection> reactionCollection;
    bool inverse = false;
    Stage::Resource<Stage::Sprite> optionalImage;
    Stage::Color visualColor = Stage::Colors::white;
    Stage::Resource<Stage::AudioClip> optionalClip;
    bool forceMove = false;         // the player cannot steer on the way to it
    Stage::SceneEvent onBeginMove;  // at every tap of its button

private:
    void OnCreate() override;

    void ReadActionName();

    std::string m_actionName;
    int m_execution = 0;
    bool m_isPickUp = false;
};

}  // namespace Wendrake
