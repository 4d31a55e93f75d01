/*
 * Ties the items of a collection to one state, picked by `hash` from an array that the subclass
 * finds, until the collection is destroyed.
 */
#include "world/states/EmotionEventCollections.h"

#include "engine/Stage.h"
#include "world/states/StateCollections.h"

namespace Wendrake {

void StateWatcher::Describe(Stage::Type<StateWatcher>& type) {
    type.Base<Collection>().Field("hash", &StateWatcher::hash);
}

void StateWatcher::OnStart() {
    if (items.empty()) return;
    m_states = &FindStates();
    for (const Stage::Ref<EmotionEvent>& item : items) {
        Stage::Contain(*this, [&] {
            // `Init` reads starting values that the first `OnValueChanged` may overwrite, so it
            // goes first. The current value is then handed over directly, so the item need not
            // wait for a change.
            item->Init();
            m_states->AddListener(hash, item.Get(), &EmotionEvent::OnValueChanged);
            item->OnValueChanged(m_states->GetStateValue(hash));
        });
    }
}

void StateWatcher::OnDestroy() {
    // Still null when there were no items or `OnStart` did not run.
    if (!m_states) return;
    for (const Stage::Ref<EmotionEvent>& item : items) {
        m_states->RemoveListener(hash, item.Get(), &EmotionEvent::OnValueChanged);
    }
}

ProgressiveStateArray& EmotionEventCollection::FindStates() const {
    return *Stage::FindComponent<EmotionCollection>();
}

void StateEventCollection::Describe(Stage::Type<StateEventCollection>& type) {
    type.Base<StateWatcher>().Field("collection", &StateEventCollection::collection);
}

ProgressiveStateArray& StateEventCollection::FindStates() const {
    return *collection;
}

}  // namespace Wendrake
