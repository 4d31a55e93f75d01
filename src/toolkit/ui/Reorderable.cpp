/*
 * Shows and hides the rows of a form and closes the gaps between them. A changed form item makes
 * ConditionalItem evaluate its conditions and set its row. The row raises OnChange, on which
 * ReorderablesManager slides all shown rows to their new depths.
 */
#include "toolkit/ui/Reorderable.h"

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/animation/Motions.h"
#include "toolkit/ui/FormItems.h"
#include "toolkit/ui/Stacking.h"

namespace Helper::UI {

void Reorderable::Describe(Stage::Type<Reorderable>& type) {
    type.Field("startActive", &Reorderable::startActive)
        .Field("animation", &Reorderable::animation)
        .Operation("SetActive", &Reorderable::SetActive);
}

Stage::RectTransform& Reorderable::rectTransform() const {
    return Stage::RectTransform::Of(GetObject());
}

Stage::Ref<Animation::MoveToUI> Reorderable::moveTo() const {
    return GetObject().GetOrAddComponent<Animation::MoveToUI>();
}

void Reorderable::OnStart() {
    if (m_active) return;  // an item that started earlier has shown it
    // Vanish is called directly because m_active is already false, so SetActive(false) would
    // return without hiding the object.
    startActive ? SetActive(true) : Vanish();
}

void Reorderable::SetActive(bool value) {
    if (m_active == value) return;
    if (value) {
        GetObject().SetActive(true);
        if (animation) animation->Play();
    } else {
        // With an animation the object stays on until the rewind ends, while the other rows
        // already move.
        animation ? animation->Rewind({this, &Reorderable::Vanish}) : Vanish();
    }
    // Set before the event, because Restack asks active() for the new state.
    m_active = value;
    OnChange.Raise();
}

void Reorderable::Vanish() {
    GetObject().SetActive(false);
}

void ReorderablesManager::Describe(Stage::Type<ReorderablesManager>& type) {
    type.Field("translationDuration", &ReorderablesManager::translationDuration)
        .Field("translationCurve", &ReorderablesManager::translationCurve);
}

void ReorderablesManager::OnCreate() {
    // The list is filled only here, and its order is the stacking order.
    m_items = GetComponentsInChildren<Reorderable>();
    for (const Stage::Ref<Reorderable>& item : m_items) item->OnChange.Join(this, &ReorderablesManager::Restack);
}

void ReorderablesManager::Restack() const {
    // Hidden rows take no room: with heights 30, 40 (hidden) and 50, the shown rows go to depths 0
    // and 30.
    float depth = 0;
    for (const Stage::Ref<Reorderable>& item : m_items) {
        if (!item->active()) continue;
        Stacking::SlideTo(item->rectTransform(), depth, translationDuration, translationCurve);
        depth += item->rectTransform().Height();
    }
}

void ConditionalItem::Condition::Describe(Stage::Type<Condition>& type) {
    type.Field("item", &Condition::item).Field("not", &Condition::negated).Field("value", &Condition::value);
}

bool ConditionalItem::Condition::Holds() const {
    // The inequality flips the result when negated: text "A" against value "A" gives true != true,
    // so the condition fails.
    return (item->ValueAsText() == value) != negated;
}

void ConditionalItem::Describe(Stage::Type<ConditionalItem>& type) {
    type.Field("m_conditions", &ConditionalItem::m_conditions);
}

void ConditionalItem::OnCreate() {
    m_item = GetComponent<Reorderable>();
    for (const Condition& condition : m_conditions) condition.item->OnChange.Join(this, &ConditionalItem::Evaluate);
}

void ConditionalItem::Evaluate() const {
    // A row without conditions never gets here, as nothing was joined for it.
    m_item->SetActive(std::ranges::all_of(m_conditions, &Condition::Holds));
}

}  // namespace Helper::UI
