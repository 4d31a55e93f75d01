#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Stage {

struct SequenceRun;

// What a sequence waits for. Make one with `NextFrame`, `Seconds`, `RealSeconds` or `EndOfFrame`.
struct Pause {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Pause NextFrame() {
    return {};
}
// Always at least one frame.
inline Pause Seconds(float seconds) {
    return {Pause::Kind::GameTime, seconds};
}
// The same, whatever the time scale.
inline Pause RealSeconds(float seconds) {
    return {Pause::Kind::RealTime, seconds};
}
// After this frame is drawn.
inline Pause EndOfFrame() {
    return {Pause::Kind::EndOfFrame};
}

// A coroutine that is driven by frames. It does nothing until a component starts it (`StartSequence`), or another
// sequence awaits it, which runs it as a step of that sequence: the two stop together, and exceptions pass upwards.
//
// Take parameters by value. Never make a capturing lambda a coroutine, and never write one, or a braced temporary,
// inside a `co_await` expression (g++ 12 frees it twice): name it in a local first.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Suspension : std::suspend_always {
        void await_suspend(Coroutine waiting) const;

        Pause pause;
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        SequenceRun* run = nullptr;
        Coroutine caller;
        std::exception_ptr error;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Sequence& operator=(Sequence other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Sequence() {
        if (m_coroutine) m_coroutine.destroy();
    }

    bool await_ready() const { return !m_coroutine; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Sequencer;

    explicit Sequence(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

inline Sequence::Suspension operator co_await(Pause pause) {
    return {{}, pause};
}

// A sequence that was started. Awaiting it resumes in the frame in which it ends or is stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    // From inside itself, it runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Sequence::Coroutine waiting) const;
    void await_resume() const {}

private:
    friend class Sequencer;

    explicit SequenceHandle(std::shared_ptr<SequenceRun> run) : m_run(std::move(run)) {}

    std::shared_ptr<SequenceRun> m_run;
};

}  // namespace Stage
