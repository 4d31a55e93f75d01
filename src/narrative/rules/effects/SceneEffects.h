#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "narrative/model/Effect.h"

namespace RezazidEruraz::Engine {
class DisruptionButtons;
class LinePacing;
class StoryAnimators;
class StoryManager;
}  // namespace RezazidEruraz::Engine

namespace RezazidEruraz::Engine::Effects {

// The base of the effects on a character's animator.
class AnimatorEffect : public Effect {
public:
    using StoredBase = Effect;
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.AnimatorEffect";
    static void Members(auto& self, auto visit) {
        visit(Property("VPID", 1), self.VPID);
        visit(Property("delay", 2), self.delay);
        visit(Property("id", 3), self.id);
    }

    void Initialize(IStory& story, int language) override;

    std::string VPID;  // the character
    float delay = 0;   // seconds
    int id = 0;        // the hash of the parameter's name

protected:
    Stage::Ref<StoryAnimators> m_animators;
};

// Sets a trigger of a character's animator.
class SetTrigger final : public ConcreteEffect<SetTrigger, AnimatorEffect> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.SetTrigger";
    static void Members(auto&, auto) {}

private:
    void Behavior() override;
};

// Raises a named event for the scene's listeners.
class FireEvent final : public ConcreteEffect<FireEvent> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.FireEvent";
    static void Members(auto& self, auto visit) { visit(Field("eventName", 1), self.eventName); }

    std::string eventName;

private:
    void Behavior() override;
};

// Shows or hides the button that clicks a line through.
class SetForceButtonActive final : public ConcreteEffect<SetForceButtonActive> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.SetForceButtonActive";
    static void Members(auto& self, auto visit) { visit(Field("value", 1), self.value); }

    bool value = false;

private:
    void Behavior() override;
};

// Names the lines that a disruption may jump to.
class SetDisruptionPunchlines final : public ConcreteEffect<SetDisruptionPunchlines> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.SetDisruptionPunchlines";
    static void Members(auto& self, auto visit) { visit(Property("punchlines", 1), self.punchlines); }

    void Initialize(IStory& story, int language) override;

    std::vector<int> punchlines;  // places in the story's array

private:
    void Behavior() override;

    Stage::Ref<StoryManager> m_manager;
};

// Offers a disruption button once the line being spoken has ended.
class UnblockDisruptionPunchline final : public ConcreteEffect<UnblockDisruptionPunchline> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.UnblockDisruptionPunchline";
    static void Members(auto& self, auto visit) {
        visit(Property("hasDynamicText", 1), self.hasDynamicText);
        visit(Field("m_text", 2), self.text);
        visit(Property("hashedTag", 3), self.hashedTag);
    }

    void Initialize(IStory& story, int language) override;

    bool hasDynamicText = false;
    std::string text;
    int hashedTag = 0;

private:
    void Behavior() override;

    Stage::Ref<DisruptionButtons> m_buttons;
    Stage::Ref<LinePacing> m_pacing;
};

// Takes a disruption button away.
class RemoveDisruptionPunchline final : public ConcreteEffect<RemoveDisruptionPunchline> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.RemoveDisruptionPunchline";
    static void Members(auto& self, auto visit) { visit(Property("hashedTag", 1), self.hashedTag); }

    void Initialize(IStory& story, int language) override;

    int hashedTag = 0;

private:
    void Behavior() override;

    Stage::Ref<DisruptionButtons> m_buttons;
};

}  // namespace RezazidEruraz::Engine::Effects
