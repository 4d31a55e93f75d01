#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace Stage {

class Component;

// A started sequence and what it waits for.
struct SequenceRun {
    void WaitFor(Pause wait);
    void WaitUntil(std::shared_ptr<const bool> condition);
    void Stop();

    Ref<Component> owner;
    Sequence sequence;
    Sequence::Coroutine innermost;  // the step to resume: the sequence itself, or one that it awaits

    Pause::Kind kind{};
    double moment = 0;
    std::int64_t waitingSince = 0;     // a frame
    std::shared_ptr<const bool> flag;  // when set, it alone decides
    bool isWaiting = false;
    bool isExecuting = false;
    bool isOver = false;
};

// Resumes sequences when their waits end, in the order in which they were started.
class Sequencer {
public:
    SequenceHandle Start(Component& owner, Sequence sequence);
    void StopAll(Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    static void Resume(SequenceRun& run);
    template <class Predicate>
    bool ResumeEach(Predicate isDue);
    void ResumeFollowers();

    std::vector<std::shared_ptr<SequenceRun>> m_runs;
};

}  // namespace Stage
