/*
 * Runs coroutines in pieces, from one wait to the next. `Start` executes the first piece at once;
 * an awaited pause or handle then notes in the shared `SequenceRun` what has to happen, and the
 * two public resume functions pick out the runs whose wait is over. Runs that end stay listed,
 * marked by `isOver`, until `ResumeAtEndOfFrame` removes them after its loops, so indices hold
 * while sequences start and stop each other.
 */
#include "engine/core/Sequencer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"

namespace Stage {

void SequenceRun::WaitFor(Pause wait) {
    const Clock& clock = RuntimeParts::Current().clock;
    kind = wait.kind;
    // A fixed moment on the chosen clock: 2 seconds asked for at 10 gives 12. Negative waits count
    // as 0.
    moment = (kind == Pause::Kind::RealTime ? clock.realNow : clock.now) + Clamp(wait.seconds, 0, infinity);
    // `ResumeDue` passes over a wait that began in the current frame. Without this, a wait of 0
    // seconds could end in the frame that began it.
    waitingSince = clock.frame;
    isWaiting = true;
}

void SequenceRun::WaitUntil(std::shared_ptr<const bool> condition) {
    flag = std::move(condition);
    isWaiting = true;
}

void SequenceRun::Stop() {
    isOver = true;
    // A coroutine must not be destroyed while it executes, so here the run is only marked, and
    // `Resume` calls `Stop` again once the coroutine has suspended.
    if (isExecuting) return;
    flag.reset();
    sequence = {};
}

void Sequence::Suspension::await_suspend(Coroutine waiting) const {
    waiting.promise().run->WaitFor(pause);
}

void Sequence::await_suspend(Coroutine caller) const {
    promise_type& step = m_coroutine.promise();
    step.caller = caller;
    step.run = caller.promise().run;
    // Nothing is resumed here: the loop in `Resume` sees the new innermost step and continues with
    // it. Sharing the run lets a pause at any depth suspend the whole sequence.
    step.run->innermost = m_coroutine;
}

void Sequence::await_resume() const {
    if (m_coroutine && m_coroutine.promise().error) std::rethrow_exception(m_coroutine.promise().error);
}

bool SequenceHandle::IsRunning() const {
    return m_run && !m_run->isOver;
}

void SequenceHandle::Stop() const {
    // The sequence's own locals may hold this handle.
    if (const std::shared_ptr<SequenceRun> run = m_run) run->Stop();
}

void SequenceHandle::await_suspend(Sequence::Coroutine waiting) const {
    // This pointer aims at `isOver` but shares ownership of the whole run, so the flag stays
    // readable after the sequencer has dropped that run.
    waiting.promise().run->WaitUntil({m_run, &m_run->isOver});
}

SequenceHandle Sequencer::Start(Component& owner, Sequence sequence) {
    if (!sequence.m_coroutine || owner.m_dying) return {};
    if (!owner.GetObject().IsActive()) {
        Log::Error(owner, "A sequence cannot start on an inactive object");
        return {};
    }
    const auto run = std::make_shared<SequenceRun>();
    run->owner = &owner;
    run->innermost = sequence.m_coroutine;
    run->innermost.promise().run = run.get();
    run->sequence = std::move(sequence);
    owner.m_hasSequences = true;
    // Listed before its first piece executes, so that a `StopAll` from within that piece finds it.
    m_runs.push_back(run);
    Resume(*run);
    return SequenceHandle(run);
}

void Sequencer::StopAll(Component& owner) {
    owner.m_hasSequences = false;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i]->owner.Get() == &owner) m_runs[i]->Stop();
    }
}

// Steps call and return through this loop rather than into each other, so no amount of them deepens the stack.
void Sequencer::Resume(SequenceRun& run) {
    // Cleared before resuming, because the coroutine sets them anew at its next wait.
    run.flag.reset();
    run.isWaiting = false;
    run.isExecuting = true;
    // If A awaits B and B pauses, this resumes A, then B, and leaves. The next call resumes B, and
    // when B is done, its caller A. The loop also ends when the outermost step is done, as that
    // has no caller.
    while (!run.isWaiting && run.innermost) {
        const Sequence::Coroutine step = run.innermost;
        step.resume();
        if (step.done()) run.innermost = step.promise().caller;
    }
    run.isExecuting = false;

    try {
        // An exception from an inner step is rethrown in its caller. The outermost has none, so
        // its exception surfaces here and is logged.
        run.sequence.await_resume();
    } catch (...) {
        LogCurrentException(run.owner.Get());
    }
    if (run.isOver || !run.innermost) run.Stop();
}

// Answers whether any was due.
template <class Predicate>
bool Sequencer::ResumeEach(Predicate isDue) {
    bool any = false;
    // The count is taken beforehand: sequences started during the pass have already executed their
    // first piece. Indices are used because such a start may reallocate the list.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        SequenceRun& run = *m_runs[i];
        if (run.isOver || !isDue(run)) continue;
        Resume(run);
        any = true;
    }
    return any;
}

void Sequencer::ResumeFollowers() {
    while (ResumeEach([](const SequenceRun& run) { return run.flag && *run.flag; })) continue;
}

void Sequencer::ResumeDue() {
    const Clock& clock = RuntimeParts::Current().clock;
    ResumeEach([&clock](const SequenceRun& run) {
        if (run.flag || run.kind == Pause::Kind::EndOfFrame || run.waitingSince == clock.frame) return false;
        return Clock::Reached(run.kind == Pause::Kind::RealTime ? clock.realNow : clock.now, run.moment);
    });
    ResumeFollowers();
}

void Sequencer::ResumeAtEndOfFrame() {
    ResumeEach([](const SequenceRun& run) { return !run.flag && run.kind == Pause::Kind::EndOfFrame; });
    ResumeFollowers();
    std::erase_if(m_runs, [](const auto& run) { return run->isOver; });
}

}  // namespace Stage
