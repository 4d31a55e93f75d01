#pragma once

#include "engine/machines/Action.h"

// Actions on the save and the achievements. Without a save manager, those on the save only finish.
namespace Wendrake::Loomwork::Actions {

// Saves a checkpoint of the scene that holds the machine.
class SetCheckpointID : public Stage::Action {
public:
    static void Describe(Stage::Type<SetCheckpointID>& type);

    Stage::Var<int> id;

private:
    void OnEnter() override;
};

class HasSavedGame : public Stage::Action {
public:
    static void Describe(Stage::Type<HasSavedGame>& type);

    Stage::EventName isTrue;
    Stage::EventName isFalse;

private:
    void OnEnter() override;
};

class LoadLastSave : public Stage::Action {
public:
    static void Describe(Stage::Type<LoadLastSave>& type);

    Stage::EventName Fail;  // when there is no save, or the switch is refused

private:
    void OnEnter() override;
};

// Also forgets the global tags and counters.
class EraseSave : public Stage::Action {
    void OnEnter() override;
};

// Never finishes.
class SetAchievement : public Stage::Action {
public:
    static void Describe(Stage::Type<SetAchievement>& type);

    Stage::Var<std::string> achievementName;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
