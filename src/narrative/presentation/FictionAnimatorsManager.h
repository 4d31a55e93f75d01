#pragma once

#include "narrative/driver/FictionStateObject.h"
#include "narrative/driver/Presentation.h"

namespace RezazidEruraz::Engine {

class FictionAnimator;

// Carries out what a story's effects ask of the scene's animators, at once or after a delay in seconds.
class FictionAnimatorsManager : public FictionStateObject, public StoryAnimators {
public:
    void SetTrigger(const std::string& VPID, float delay, int id) override;
    void SetBool(const std::string& VPID, float delay, int id, bool value);

private:
    struct DelayedAction {
        enum class Type { Trigger, Bool };

        Type type;
        std::string VPID;
        double time;
        int id;
        bool param = false;
    };

    void OnNewStory(Story& story) override;
    void OnFrame() override;

    void RunOrKeep(DelayedAction action, float delay);
    void Run(const DelayedAction& action) const;

    std::vector<Stage::Ref<FictionAnimator>> m_fictionAnimators;
    std::vector<DelayedAction> m_actions;
};

}  // namespace RezazidEruraz::Engine
