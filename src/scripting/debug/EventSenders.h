#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Stage {
class Action;
class Object;
class StoredCalls;
}  // namespace Stage

namespace Wendrake {

// Who sends what. One without a sender is the title of a section.
struct GameObjectWithEvent {
    Stage::Ref<Stage::Object> senderGameObject;
    std::string eventSent;
};

// For authors: finds everything in the loaded scenes, active or not, that sends events to an object's state machines.
namespace GameObjectWithEventExtention {

using Senders = std::vector<GameObjectWithEvent>;

// Appends the four sections below, each under its title.
void FindAllGOWERelatedToThisFSM(Senders& list, const Stage::Object& target);

void FindGOWEOnFSM(Senders& list, const Stage::Object& target);
void FindGOWEOnFictionEventListener(Senders& list, const Stage::Object& target);
void FindGOWEOnTrigger(Senders& list, const Stage::Object& target);
void FindGOWEOnReaction(Senders& list, const Stage::Object& target);

// How many of an event's stored calls are a "SendEvent" on a component of the target.
int IsVeskEventFSM(const Stage::StoredCalls& event, const Stage::Object& target);
// Without a sender when the action does not send to the target.
GameObjectWithEvent GetGOWEfomSendEventAction(const Stage::Action& action, const Stage::Object& target,
                                              Stage::Object& sender);

}  // namespace GameObjectWithEventExtention
}  // namespace Wendrake
