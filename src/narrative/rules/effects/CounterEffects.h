/*
 * Declares effects that are plain data plus one action. Each class gives a stored name and a
 * Members function that shows its fields to a visitor, paired with a name and a number, and
 * Behavior later uses those fields when the effect plays. Whether a story's own counter or a
 * global one is touched depends on the class, not on a field.
 */
#pragma once

#include <vector>

#include "narrative/model/Effect.h"
#include "narrative/rules/Counters.h"

namespace RezazidEruraz::Engine::Effects {

// Declares a counter, with the range that it loops in or is clamped to.
class ActivateCounter final : public ConcreteEffect<ActivateCounter> {
public:
    // Spelled out rather than derived from the class, so renaming the class in C++ leaves it
    // unchanged.
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.ActivateCounter";
    // Because self is deduced, the same list serves const and mutable objects.
    static void Members(auto& self, auto visit) {
        visit(Property("hash", 1), self.hash);
        visit(Property("effectValue", 2), self.effectValue);
        visit(Property("valueIsCounter", 3), self.valueIsCounter);
        visit(Property("behavior", 4), self.behavior);
        visit(Property("min", 5), self.min);
        visit(Property("max", 6), self.max);
    }

    int hash = 0;
    int effectValue = 0;
    bool valueIsCounter = false;
    // Not to be confused with the Behavior method, which runs the effect; this value is an
    // argument that it passes on.
    char16_t behavior = Counters::free;
    int min = 0;
    int max = 0;

private:
    // Private, yet a virtual call from the base class still reaches it.
    void Behavior() override;
};

// Changes a counter.
class UpdateCounter final : public ConcreteEffect<UpdateCounter> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.UpdateCounter";
    static void Members(auto& self, auto visit) {
        visit(Property("hash", 1), self.hash);
        visit(Property("effectValue", 2), self.effectValue);
        // Numbered 3 here, where ActivateCounter has valueIsCounter, so the two lists are not
        // interchangeable.
        visit(Property("operatorToUse", 3), self.operatorToUse);
        visit(Property("valueIsCounter", 4), self.valueIsCounter);
    }

    int hash = 0;
    int effectValue = 0;
    char16_t operatorToUse = 0;
    bool valueIsCounter = false;

private:
    void Behavior() override;
};

// Removes counters.
class DeactivateCounters final : public ConcreteEffect<DeactivateCounters> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateCounters";
    static void Members(auto& self, auto visit) { visit(Property("hashedCounters", 1), self.hashedCounters); }

    std::vector<int> hashedCounters;

private:
    void Behavior() override;
};

// Changes a counter that outlives the story and is saved.
class UpdateGlobalCounter final : public ConcreteEffect<UpdateGlobalCounter> {
public:
    // The fields match those of UpdateCounter, which leaves this name to tell the two apart.
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.UpdateGlobalCounter";
    static void Members(auto& self, auto visit) {
        visit(Property("hash", 1), self.hash);
        visit(Property("effectValue", 2), self.effectValue);
        visit(Property("operatorToUse", 3), self.operatorToUse);
        visit(Property("valueIsCounter", 4), self.valueIsCounter);
    }

    int hash = 0;
    int effectValue = 0;
    char16_t operatorToUse = 0;
    bool valueIsCounter = false;

private:
    void Behavior() override;
};

// Removes global counters.
class DeactivateGlobalCounters final : public ConcreteEffect<DeactivateGlobalCounters> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.DeactivateGlobalCounters";
    static void Members(auto& self, auto visit) { visit(Property("hashedCounters", 1), self.hashedCounters); }

    std::vector<int> hashedCounters;

private:
    void Behavior() override;
};

}  // namespace RezazidEruraz::Engine::Effects
