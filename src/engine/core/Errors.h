#pragma once

#include <stdexcept>
#include <string_view>

namespace Stage {

class Entity;

// Thrown when a `Ref` that is empty, or whose target was destroyed, is followed.
class MissingReference : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    [[noreturn]] static void Throw(std::string_view typeName, bool wasDestroyed);
};

// Logs the exception that is being handled. `context` may be null.
void LogCurrentException(const Entity* context);

// Runs a call; an exception that leaves it is logged and ends only that call. Answers whether it ran to its end.
template <class Call>
bool Contain(const Entity& context, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException(&context);
        return false;
    }
}

}  // namespace Stage
