/*
 * Lists which loaded objects send events to a given target object. FindAllGOWERelatedToThisFSM()
 * runs four searches in turn, over state machines, fiction event listeners, triggers and reaction
 * collections, and each appends to the same list. Machines and reactions yield the event's name;
 * listeners and triggers hold stored calls, for which just a count is given.
 */
#include "scripting/debug/EventSenders.h"

#include "engine/Stage.h"
#include "engine/machines/FlowActions.h"
#include "engine/machines/StateMachine.h"
#include "interaction/interactables/ReactionCollection.h"
#include "interaction/interactables/reactions/SceneReactions.h"
#include "interaction/triggers/Triggers.h"
#include "narrative/driver/FictionEvents.h"

namespace Wendrake::GameObjectWithEventExtention {
namespace {

template <class T>
std::vector<Stage::Ref<T>> AllLoaded() {
    // Inactive ones are included, so senders that are switched off at the moment are listed too.
    return Stage::FindComponents<T>(Stage::Inactive::Include);
}

// Adds one entry for all matching calls of a sender, and none when the count is zero. The text in
// `what` brings its own leading space: a count of 2 with " Unknown Event" gives "2 Unknown Event".
void AddCalls(Senders& list, const Stage::Component& sender, int count, std::string_view what) {
    if (count > 0) list.push_back({&sender.GetObject(), fmt::format("{}{}", count, what)});
}

}  // namespace

void FindAllGOWERelatedToThisFSM(Senders& list, const Stage::Object& target) {
    // An entry without an object is a heading for those that follow. It is added before the
    // search, so it stays even when nothing is found, and readers of the list must expect the
    // null.
    list.push_back({nullptr, "/By FSM"});
    FindGOWEOnFSM(list, target);
    list.push_back({nullptr, "/By Fiction Event Listener"});
    FindGOWEOnFictionEventListener(list, target);
    list.push_back({nullptr, "/By Trigger"});
    FindGOWEOnTrigger(list, target);
    list.push_back({nullptr, "/By Reaction Collection"});
    FindGOWEOnReaction(list, target);
}

void FindGOWEOnFSM(Senders& list, const Stage::Object& target) {
    for (const auto& machine : AllLoaded<Stage::StateMachine>()) {
        for (const Stage::StateMachine::State& state : machine->states) {
            for (const auto& action : state.actions) {
                const auto [sender, event] = GetGOWEfomSendEventAction(*action, target, machine->GetObject());
                // A null sender means that the action does not send to the target.
                if (sender) list.push_back({sender, event + " from " + state.name});
            }
        }
    }
}

void FindGOWEOnFictionEventListener(Senders& list, const Stage::Object& target) {
    for (const auto& listener : AllLoaded<RezazidEruraz::Engine::FictionEventListener>()) {
        AddCalls(list, *listener, IsVeskEventFSM(listener->onEventFired, target), " Unknown Event");
    }
}

void FindGOWEOnTrigger(Senders& list, const Stage::Object& target) {
    for (const auto& trigger : AllLoaded<BaseTrigger>()) {
        AddCalls(list, *trigger, IsVeskEventFSM(trigger->onTriggerEnter, target), " Unknown Event on Enter");
        AddCalls(list, *trigger, IsVeskEventFSM(trigger->onTriggerExit, target), " Unknown Event on Exit");
    }
}

void FindGOWEOnReaction(Senders& list, const Stage::Object& target) {
    for (const auto& collection : AllLoaded<ReactionCollection>()) {
        for (const auto& item : collection->items) {
            const auto reaction = item.As<SendFsmEventReaction>();
            // Objects are compared by address, so a reaction matches whichever machine on the
            // target it points to.
            if (reaction && reaction->fsm && &reaction->fsm->GetObject() == &target)
                list.push_back({&collection->GetObject(), reaction->eventName});
        }
    }
}

int IsVeskEventFSM(const Stage::StoredCalls& event, const Stage::Object& target) {
    // Counts calls to any component on the target whose operation is named "SendEvent". The
    // argument is not looked at, which is why callers label the result as unknown.
    return static_cast<int>(std::ranges::count_if(event.Calls(), [&target](const Stage::StoredCall& call) {
        const auto receiver = call.target.As<Stage::Component>();
        return receiver && &receiver->GetObject() == &target && call.OperationName() == "SendEvent";
    }));
}

// Gives the sender and the event's name, or an empty result when the action is not a SendEvent or
// is aimed at another object. The cast has to be tested first, since `target` and `event` are read
// through it.
GameObjectWithEvent GetGOWEfomSendEventAction(const Stage::Action& action, const Stage::Object& target,
                                              Stage::Object& sender) {
    const auto* sending = dynamic_cast<const Stage::Actions::SendEvent*>(&action);
    if (!sending || sending->target.TargetObject().Get() != &target) return {};
    return {&sender, *sending->event};
}

}  // namespace Wendrake::GameObjectWithEventExtention
