/*
 * Notes a call, with a missing argument as an empty text, and posts the reply set for its method,
 * if there is one, as a message.
 */
#include "engine/services/DesktopActivity.h"

#include "engine/services/Phone.h"

namespace Stage {

void DesktopActivity::Call(const std::string& method, const std::optional<std::string>& argument) {
    const std::string text = argument.value_or("");
    Record(method, {text});
    const auto found = replies.find(method);
    if (found == replies.end()) return;
    const Reply& reply = found->second;
    Phone::Get().PostMessage(reply.object, reply.operation, reply.text.value_or(text));
}

}  // namespace Stage
