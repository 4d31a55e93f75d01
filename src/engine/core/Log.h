#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Stage {

class Entity;

// The program's log. Safe from any thread, except that a `context` belongs to the main one.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
    std::string context;  // what the entry is about, such as an object's path; may be empty
};

void Write(Level level, std::string text, const Entity* context = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(const Entity& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...), &context);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(const Entity& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...), &context);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(const Entity& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...), &context);
}

// Since the program began.
int ErrorCount();

// While one lives, entries go to it instead of the console. It is called under the log's lock.
class Redirection {
public:
    explicit Redirection(std::function<void(const Entry&)> receiver);
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection();

private:
    std::function<void(const Entry&)> m_previous;
};

}  // namespace Log
}  // namespace Stage
