#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace Stage {

// One call that scene data binds to an event: {target: /Door, call: Gate.Open, with: 2}.
struct StoredCall {
    // `passed` is the type of the event's argument, or null.
    static StoredCall Read(const Node& node, Reader& reader, const std::type_info* passed);
    // For a copy of what holds it.
    StoredCall CopyAlong(const Links& links) const;

    // `passed` is the event's own argument, if it has one.
    void Invoke(Argument passed = {}) const;
    std::string_view OperationName() const { return operation->name; }

    Ref<Entity> target;  // a component or an object
    const Operation* operation = nullptr;
    std::shared_ptr<void> fixedArgument;  // null when the operation takes none, or the event's
};

// The calls that scene data binds to one event.
class StoredCalls {
public:
    const std::vector<StoredCall>& Calls() const { return m_calls; }

    // `passed` is the type of the event's argument, or null.
    void ReadCalls(const Node& node, Reader& reader, const std::type_info* passed);
    void CopyCalls(const StoredCalls& original, const Links& links);

protected:
    void InvokeCalls(Argument passed) const;

private:
    std::vector<StoredCall> m_calls;
};

// An event with at most one argument, whose calls are written in scene data. They run before the handlers that code
// has joined.
template <class... Args>
class SceneEventOf : public Event<Args...>, public StoredCalls {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const {
        const Event<Args...> handlers = *this;
        InvokeCalls(Argument(args...));
        handlers.Raise(args...);
    }
};

using SceneEvent = SceneEventOf<>;

}  // namespace Stage
