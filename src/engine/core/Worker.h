#pragma once

#include <functional>
#include <memory>

namespace Stage {

// A background thread that does its jobs one at a time, in order. A job must not touch entities, references or a
// `RunState`; an exception that leaves it is logged. Make, feed and destroy it on the main thread.
class Worker {
public:
    Worker();
    // Finishes the jobs that were handed over.
    ~Worker();

    void Post(std::function<void()> job);
    bool IsIdle() const;
    void WaitUntilIdle() const;

    // What a headless run does before each frame, so that no result depends on the threads' timing.
    static void WaitForAll();

private:
    struct Queue;
    std::unique_ptr<Queue> m_queue;
};

}  // namespace Stage
