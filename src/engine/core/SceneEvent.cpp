/*
 * Reads the calls that scene data binds to events, copies them along with what holds them, and
 * invokes them. Reading does the searching: the target is narrowed to a receiver, the operation is
 * looked up by name among those of its type, and an argument is fixed if one is written. What
 * results is a receiver, an operation and perhaps a value, so Invoke has no names left to resolve.
 * Mistakes in the data are reported at the node that holds them.
 */
#include "engine/core/SceneEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

// The object itself for "SetActive"; its first `Gate` for "Gate.Open"; a component that `target` picked stays as it is.
Entity& FindReceiver(Entity& target, const Node& call, std::string_view typeName) {
    if (typeName.empty() || target.Description()->IsA(typeName)) return target;
    // A target is either a component or an object, so what is not a component can be cast
    // outright.
    const auto* component = dynamic_cast<Component*>(&target);
    const Object& object = component ? component->GetObject() : static_cast<Object&>(target);

    std::vector<std::string_view> present;
    for (const Ref<Component>& candidate : object.GetComponents<Component>()) {
        if (candidate->Description()->IsA(typeName)) return *candidate;
        present.push_back(candidate->Description()->Name());
    }
    call.Fail("'{}' has no {}{}", object.Path(), typeName, SuggestionFor(typeName, present));
}

std::vector<const Operation*> OperationsNamed(const TypeInfo& type, const Node& call, std::string_view name) {
    std::vector<const Operation*> named;
    std::vector<std::string_view> known;
    for (const Operation* operation : type.Operations()) {
        if (operation->name == name) named.push_back(operation);
        known.push_back(operation->name);
    }
    if (named.empty()) call.FailUnknown(fmt::format("{} operation", type.Name()), name, known);
    return named;
}

// Takes the first overload whose parameter the value can be read as. Any scalar reads as a text, so texts come last.
void BindFixedArgument(StoredCall& call, std::vector<const Operation*> overloads, const Node& value, Reader& reader) {
    std::erase_if(overloads, [](const Operation* operation) { return !operation->parameter; });
    if (overloads.empty()) value.Fail("the operation takes no argument");
    // With one overload for a text and one for an int, 'with: 2' is thus tried as an int first.
    std::ranges::stable_partition(overloads,
                                  [](const Operation* operation) { return !operation->Takes(&typeid(std::string)); });

    for (const Operation* operation : overloads) {
        try {
            call.operation = operation;
            // Made anew for each overload, since its type differs and a failed read may have
            // filled part of it.
            call.fixedArgument = operation->makeArgument();
            return operation->parameter->read(value, call.fixedArgument.get(), reader);
        } catch (const ContentError&) {
            // Only the last overload's error is passed on.
            if (operation == overloads.back()) throw;
        }
    }
}

}  // namespace

StoredCall StoredCall::Read(const Node& node, Reader& reader, const std::type_info* passed) {
    node.AllowOnly({"target", "call", "with"});
    const Node* targetNode = node.Find("target");
    if (!reader.Host()) node.Fail("calls can be written only in a scene or a template");
    const Ref<Entity> target = targetNode ? reader.Read<Ref<Entity>>(*targetNode) : &reader.Host()->GetObject();
    if (!target) node.Fail("the call has no target");

    const Node& callNode = node.At("call");
    const std::string_view text = callNode.Text();
    // 'Gate.Open' splits at 4 into 'Gate' and 'Open'. Without a dot, rfind gives npos, and npos +
    // 1 wraps to 0, so the name is the whole text.
    const std::size_t dot = text.rfind('.');
    const std::string_view name = text.substr(dot + 1);
    Entity& receiver = FindReceiver(*target, callNode, dot == text.npos ? "" : text.substr(0, dot));
    const std::vector<const Operation*> overloads = OperationsNamed(*receiver.Description(), callNode, name);

    StoredCall call{&receiver};
    if (const Node* value = node.Find("with")) {
        BindFixedArgument(call, overloads, *value, reader);
        return call;
    }
    // With no value written, the type of the event's own argument decides the overload.
    call.operation = receiver.Description()->FindOperation(name, passed);
    if (!call.operation) callNode.Fail("'{}' needs an argument: give it with 'with'", text);
    return call;
}

StoredCall StoredCall::CopyAlong(const Links& links) const {
    StoredCall copy{links.Follow(target), operation};
    if (!fixedArgument) return copy;
    // The copy gets a value of its own, whose references can follow the links without changing the
    // original's.
    copy.fixedArgument = operation->makeArgument();
    operation->parameter->copy(fixedArgument.get(), copy.fixedArgument.get(), links);
    return copy;
}

void StoredCall::Invoke(Argument passed) const {
    Entity* receiver = target.Get();
    if (!receiver) return;
    // A value written in the data wins over the one that the event passes.
    const void* argument = fixedArgument ? fixedArgument.get() : passed.value;
    Contain(*receiver, [&] { operation->invoke(*receiver, argument, operation->member); });
}

void StoredCalls::ReadCalls(const Node& node, Reader& reader, const std::type_info* passed) {
    m_calls.clear();
    for (const Node& call : node.OneOrMore()) m_calls.push_back(StoredCall::Read(call, reader, passed));
}

// The original must be another list, as this one is emptied first.
void StoredCalls::CopyCalls(const StoredCalls& original, const Links& links) {
    m_calls.clear();
    for (const StoredCall& call : original.m_calls) m_calls.push_back(call.CopyAlong(links));
}

void StoredCalls::InvokeCalls(Argument passed) const {
    // A call may free the record that holds this event.
    for (const StoredCall& call : std::vector(m_calls)) call.Invoke(passed);
}

}  // namespace Stage
