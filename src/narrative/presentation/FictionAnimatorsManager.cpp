/*
 * Passes trigger and bool requests on to the animator that bears the id asked for. A request
 * without delay runs within the call; the others wait in m_actions with the time they fall due,
 * until OnFrame runs and drops them. The animators are gathered at each new story, so before the
 * first one a request finds nobody.
 */
#include "narrative/presentation/FictionAnimatorsManager.h"

#include "engine/Stage.h"
#include "narrative/presentation/FictionCharacter.h"

namespace RezazidEruraz::Engine {

void FictionAnimatorsManager::OnNewStory(Story&) {
    m_fictionAnimators = Stage::FindComponents<FictionAnimator>();
}

void FictionAnimatorsManager::SetTrigger(const std::string& VPID, float delay, int id) {
    RunOrKeep({DelayedAction::Type::Trigger, VPID, Stage::Time::Now() + delay, id}, delay);
}

void FictionAnimatorsManager::SetBool(const std::string& VPID, float delay, int id, bool value) {
    RunOrKeep({DelayedAction::Type::Bool, VPID, Stage::Time::Now() + delay, id, value}, delay);
}

void FictionAnimatorsManager::RunOrKeep(DelayedAction action, float delay) {
    // Only an exact zero runs here; a negative delay is kept and is due at the next OnFrame.
    if (delay == 0) {
        Run(action);
    } else {
        m_actions.push_back(std::move(action));
    }
}

void FictionAnimatorsManager::Run(const DelayedAction& action) const {
    const Stage::Ref<FictionAnimator> animator = FindByVPID(m_fictionAnimators, action.VPID);
    if (!animator) return;
    if (action.type == DelayedAction::Type::Trigger) {
        animator->SetTrigger(action.id);
    } else {
        animator->SetBool(action.id, action.param);
    }
}

// Of those that are due in one frame, the latest runs first.
void FictionAnimatorsManager::OnFrame() {
    // One reading of the clock serves both passes, so what is erased is just what has run.
    const auto isDue = [now = Stage::Time::Now()](const DelayedAction& action) { return action.time <= now; };
    for (auto action = m_actions.rbegin(); action != m_actions.rend(); ++action) {
        if (isDue(*action)) Run(*action);
    }
    std::erase_if(m_actions, isDue);
}

}  // namespace RezazidEruraz::Engine
