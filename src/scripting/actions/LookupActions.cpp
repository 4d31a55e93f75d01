/*
 * Finds components by the name of their type and tells whether a machine variable holds anything.
 * The lookups gather every candidate as a plain Component and then narrow the list by type name,
 * because the type is known only at run time. ChildrenSearch supplies the shared search, and its
 * two users store either the first match or the whole list.
 */
#include "scripting/actions/LookupActions.h"

#include "engine/Stage.h"

namespace Wendrake::Loomwork::Actions {
namespace {

using Components = std::vector<Stage::Ref<Stage::Component>>;

// The list is taken by value, so filtering leaves the caller's copy alone. The order of the
// remaining components is kept, which decides what FirstOf returns.
Components OfType(Components components, std::string_view typeName) {
    std::erase_if(components, [typeName](const auto& component) { return !component->Description()->IsA(typeName); });
    return components;
}

// No match gives a null reference, not an error, so a lookup that fails clears the variable it
// stores to.
Stage::Ref<Stage::Component> FirstOf(const Components& components) {
    return components.empty() ? nullptr : components.front();
}

}  // namespace

void ChildrenSearch::Describe(Stage::Type<ChildrenSearch>& type) {
    type.Base<RepeatableAction>()
        .Field("gameObject", &ChildrenSearch::gameObject)
        .Field("componentType", &ChildrenSearch::componentType)
        .Field("storeComponent", &ChildrenSearch::storeComponent)
        .Field("includeSelf", &ChildrenSearch::includeSelf);
}

Components ChildrenSearch::Search() const {
    const Stage::Object& root = OwnerOr(gameObject);
    Components found = OfType(root.GetComponentsInChildren<Stage::Component>(), componentType);
    if (!*includeSelf)
        std::erase_if(found, [&root](const auto& component) { return &component->GetObject() == &root; });
    return found;
}

void GetComponentInChildren::Perform() {
    storeComponent.Set(Stage::Value::Of(FirstOf(Search())));
}

void GetComponentsInChildren::Perform() {
    storeComponent.Set(Stage::Value::Of(Search()));
}

void FindObjectOfType::Describe(Stage::Type<FindObjectOfType>& type) {
    type.Field("componentType", &FindObjectOfType::componentType).Field("store", &FindObjectOfType::store);
}

void FindObjectOfType::OnEnter() {
    store.Set(FirstOf(OfType(Stage::FindComponents<Stage::Component>(), componentType)));
    Finish();
}

void FSMVariableIsNull::Describe(Stage::Type<FSMVariableIsNull>& type) {
    type.Base<RepeatableAction>()
        .Field("variable", &FSMVariableIsNull::variable)
        .Field("isNull", &FSMVariableIsNull::isNull)
        .Field("isNotNull", &FSMVariableIsNull::isNotNull)
        .Field("storeResult", &FSMVariableIsNull::storeResult);
}

void FSMVariableIsNull::Perform() {
    const bool holdsNothing = variable.Get().IsNull();
    // Stored before the event goes out, so whatever reacts to the event already reads the new
    // result.
    storeResult.Set(holdsNothing);
    SendEvent(holdsNothing ? isNull : isNotNull);
}

void GameObjectList::Describe(Stage::Type<GameObjectList>& type) {
    type.Field("list", &GameObjectList::list).AsShorthand();
}

}  // namespace Wendrake::Loomwork::Actions
