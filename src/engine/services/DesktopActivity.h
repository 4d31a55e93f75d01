#pragma once

#include <map>

#include "engine/services/AndroidActivity.h"
#include "engine/services/StandIn.h"

namespace Stage {

// Takes every call, and answers those for which it has been given a reply.
class DesktopActivity : public AndroidActivity, public StandIn {
public:
    using Interface = AndroidActivity;

    struct Reply {
        std::string object;
        std::string operation;
        std::optional<std::string> text;  // by default, the call's own argument
    };

    void Call(const std::string& method, const std::optional<std::string>& argument = {}) override;

    std::map<std::string, Reply> replies;  // by method
};

}  // namespace Stage
