#pragma once

#include <optional>
#include <string>

namespace Stage {

// The activity that hosts the game on Android. It answers, if at all, with a message: see `Phone::PostMessage`.
class AndroidActivity {
public:
    // None on any other platform.
    static AndroidActivity* Current();
    virtual ~AndroidActivity() = default;

    virtual void Call(const std::string& method, const std::optional<std::string>& argument = {}) = 0;
};

}  // namespace Stage
