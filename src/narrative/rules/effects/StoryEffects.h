#pragma once

#include <string>

#include "narrative/model/Effect.h"

namespace RezazidEruraz::Engine::Effects {

// Carries the story on in another file, from its entry objects.
class LoadFile final : public ConcreteEffect<LoadFile> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.LoadFile";
    static void Members(auto& self, auto visit) { visit(Field("file", 1), self.file); }

    std::string file;

private:
    void Behavior() override;
};

// Leaves the next turn to the player who made this choice.
class PreventPlayerSwitch final : public ConcreteEffect<PreventPlayerSwitch> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.PreventPlayerSwitch";
    static void Members(auto&, auto) {}

private:
    void Behavior() override;
};

// Sets how many candidates a step keeps.
class SetMaxPunchlines final : public ConcreteEffect<SetMaxPunchlines> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.SetMaxPunchlines";
    static void Members(auto& self, auto visit) { visit(Property("number", 1), self.number); }

    int number = 4;

private:
    void Behavior() override;
};

// Shows a coded word as one of its translation steps.
class UpdateCodedWord final : public ConcreteEffect<UpdateCodedWord> {
public:
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Effects.UpdateCodedWord";
    static void Members(auto& self, auto visit) {
        visit(Property("key", 1), self.key);
        visit(Property("index", 2), self.index);
    }

    std::string key;
    int index = 0;

private:
    void Behavior() override;
};

}  // namespace RezazidEruraz::Engine::Effects
