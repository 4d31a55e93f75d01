#pragma once

#include <string>

#include "interaction/interactables/Reaction.h"

namespace Wendrake {

class EmotionCollection;

// Raises or lowers a global emotion, over a time.
class EmotionReaction : public Reaction {
public:
    static void Describe(Stage::Type<EmotionReaction>& type);

    std::string op;  // "+" or "-"; anything else does nothing
    int value = 0;
    float duration = 5;  // seconds
    int emotionHash = 0;

private:
    void SpecificInit() override;
    void ImmediateReaction(Interactor& interactor) override;

    Stage::Ref<EmotionCollection> m_emotions;
};

// Adds to one of the acting character's own states.
class InteractorStateReaction : public Reaction {
public:
    static void Describe(Stage::Type<InteractorStateReaction>& type);

    int hash = 0;
    int valueToAdd = 0;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Changes a global counter of the story or, without `activate`, removes it.
class FictionGlobalCounterReaction : public Reaction {
public:
    static void Describe(Stage::Type<FictionGlobalCounterReaction>& type);

    int counterHash = 0;
    bool activate = true;
    std::string operatorToUse;  // its first character counts; without one, nothing happens
    int value = 0;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Sets a global tag of the story or, without `activate`, clears it.
class FictionGlobalTagReaction : public Reaction {
public:
    static void Describe(Stage::Type<FictionGlobalTagReaction>& type);

    int tagHash = 0;
    bool activate = true;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Changes one of the state machines' global variables, by the value of that variable's own kind.
class LoomworkGlobalVariableReaction : public Reaction {
public:
    enum class Operator { Set, Add, Subtract };

    static void Describe(Stage::Type<LoomworkGlobalVariableReaction>& type);

    std::string variableName;
    std::string stringValue;
    int op = 0;  // an `Operator`, for numbers; any other does nothing
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Saves the game at a checkpoint of its own scene.
class SetCheckpointIDReaction : public Reaction {
public:
    static void Describe(Stage::Type<SetCheckpointIDReaction>& type);

    int id = 0;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

}  // namespace Wendrake
