#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Stage {

// What the desktop's stand-ins for a phone's services share: they note every call, and like the real ones they never
// answer before the caller has gone on.
class StandIn {
public:
    // Oldest first, as "ShowBanner(0)".
    const std::vector<std::string>& Calls() const { return m_calls; }

protected:
    void Record(std::string_view operation, std::initializer_list<std::string_view> arguments = {});
    // Runs at the start of the next frame.
    static void AnswerLater(std::function<void()> answer);

private:
    std::vector<std::string> m_calls;
};

}  // namespace Stage
