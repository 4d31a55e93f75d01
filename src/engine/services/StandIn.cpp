/*
 * Writes calls down as text and passes answers to Phone, whose queue holds them until a later
 * frame.
 */
#include "engine/services/StandIn.h"

#include <fmt/format.h>

#include "engine/services/Phone.h"

namespace Stage {

void StandIn::Record(std::string_view operation, std::initializer_list<std::string_view> arguments) {
    // Arguments are joined unquoted, and a call without any reads "LogIn()".
    m_calls.push_back(fmt::format("{}({})", operation, fmt::join(arguments, ", ")));
}

void StandIn::AnswerLater(std::function<void()> answer) {
    Phone::Get().Post(std::move(answer));
}

}  // namespace Stage
