/*
 * Runs posted jobs on one thread per `Worker`, fed from a queue under a mutex. One condition
 * variable serves both directions: it wakes the thread for a new job or for closing, and wakes
 * waiters when a job is done. The list of living workers that `WaitForAll` walks has no lock of
 * its own, so it relies on one thread making, destroying and waiting.
 */
#include "engine/core/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"

namespace Stage {
namespace {

std::vector<const Worker*> workers;

}  // namespace

struct Worker::Queue {
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
            // Closing alone does not end the loop; jobs still queued run first.
            if (jobs.empty()) return;
            // The emptied slot stays in front while the job runs unlocked, so `IsIdle` stays false
            // until it ends.
            std::function<void()> job = std::move(jobs.front());
            lock.unlock();
            Do(std::move(job));
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }

    static void Do(std::function<void()> job) {
        try {
            job();
        } catch (...) {
            LogCurrentException(nullptr);
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  // a job keeps its place until it is done
    bool isClosing = false;
    // Must stay the last member: the thread starts here and uses those above at once.
    std::thread thread{&Queue::Work, this};
};

Worker::Worker() : m_queue(std::make_unique<Queue>()) {
    workers.push_back(this);
}

Worker::~Worker() {
    std::erase(workers, this);
    {
        const std::scoped_lock lock(m_queue->mutex);
        m_queue->isClosing = true;
    }
    m_queue->changed.notify_all();
    m_queue->thread.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(m_queue->mutex);
        m_queue->jobs.push_back(std::move(job));
    }
    m_queue->changed.notify_all();
}

bool Worker::IsIdle() const {
    const std::scoped_lock lock(m_queue->mutex);
    return m_queue->jobs.empty();
}

void Worker::WaitUntilIdle() const {
    std::unique_lock lock(m_queue->mutex);
    m_queue->changed.wait(lock, [this] { return m_queue->jobs.empty(); });
}

void Worker::WaitForAll() {
    for (const Worker* worker : workers) worker->WaitUntilIdle();
}

}  // namespace Stage
