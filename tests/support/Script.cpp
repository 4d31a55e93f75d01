/*
 * Wraps test actions in the scene text of a small state machine, then steps the game once so that
 * they are entered.
 */
#include "support/Script.h"

namespace Testing {

Script::Script(Game& game, std::string_view actions, std::string_view variables, std::string_view objects)
    : m_game(game) {
    const auto scene = game.Load(fmt::format(R"([
        {{name: Script, components: [StateMachine: {{
          variables: {{{}}},
          on: {{Again: Running, Yes: Yes, No: No}},
          states: {{Running: {{actions: [{}], on: {{FINISHED: Finished}}}}, Finished: ~, Yes: ~, No: ~}}}}]}},
        {}])",
                                             variables, actions, objects));
    // The machine is listed first in the scene text, ahead of `objects`, so the first root is the
    // right one whatever a test adds.
    m_machine = scene->Roots().front()->GetComponent<Stage::StateMachine>();
    game.Step();
}

float Script::SecondsToEnd() const {
    const double start = Stage::Time::Now();
    const bool ended = m_game.RunUntil([this] { return State() != "Running"; }, 20);
    return ended ? static_cast<float>(Stage::Time::Now() - start) : Stage::infinity;
}

}  // namespace Testing
