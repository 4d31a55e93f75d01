/*
 * Passes each log entry to a single receiver: the function that a Redirection installed, or else
 * the console on standard error. One mutex guards both. Redirections must end in the reverse order
 * of their making, as each puts back the receiver it replaced.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/Entity.h"

namespace Stage::Log {
namespace {

std::mutex mutex;
std::function<void(const Entry&)> redirected;
std::atomic<int> errorCount;

spdlog::logger MakeConsole() {
    // This sink has no lock of its own and relies on Write holding the mutex.
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%l%$: %v");
    return console;
}

void Print(const Entry& entry) {
    static spdlog::logger console = MakeConsole();
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::string line = entry.context.empty() ? entry.text : fmt::format("{} [{}]", entry.text, entry.context);
    console.log(levels[static_cast<int>(entry.level)], spdlog::string_view_t(line));
}

}  // namespace

void Write(Level level, std::string text, const Entity* context) {
    const Entry entry{level, std::move(text), context ? context->Label() : ""};
    if (level == Level::Error) ++errorCount;
    const std::scoped_lock lock(mutex);
    // A receiver must not write to the log itself, as the mutex is not recursive.
    redirected ? redirected(entry) : Print(entry);
}

int ErrorCount() {
    return errorCount;
}

Redirection::Redirection(std::function<void(const Entry&)> receiver) {
    const std::scoped_lock lock(mutex);
    m_previous = std::exchange(redirected, std::move(receiver));
}

Redirection::~Redirection() {
    const std::scoped_lock lock(mutex);
    redirected = std::move(m_previous);
}

}  // namespace Stage::Log
