#pragma once

#include "engine/machines/Action.h"

// Actions on the narrative's global tags and counters. Names are hashed once, when the machine starts.
namespace Wendrake::Loomwork::Actions {

// Changes a counter or, without `activate`, removes it.
class ActivateGlobalCounter : public Stage::Action {
public:
    static void Describe(Stage::Type<ActivateGlobalCounter>& type);

    Stage::Var<std::string> counter = "Counter";
    Stage::Var<bool> activate = true;
    std::string operatorToUse;  // its first character: * + - = ÷
    Stage::Var<int> value;

private:
    void OnPrepare() override;
    void OnEnter() override;

    int m_counterHash = 0;
};

// Adds tags or, without `activate`, removes them.
class ActivateGlobalTags : public Stage::Action {
public:
    static void Describe(Stage::Type<ActivateGlobalTags>& type);

    std::vector<Stage::Var<std::string>> tags{1};
    Stage::Var<bool> activate = true;

private:
    void OnPrepare() override;
    void OnEnter() override;

    std::vector<int> m_hashedTags;
};

class GlobalTagExists : public Stage::Action {
public:
    static void Describe(Stage::Type<GlobalTagExists>& type);

    Stage::Var<std::string> tag;
    Stage::EventName trueEvent;
    Stage::EventName falseEvent;

private:
    void OnPrepare() override;
    void OnEnter() override;

    int m_tagHash = 0;
};

// The counters too. Never finishes.
class ResetAllGlobalTags : public Stage::Action {
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
