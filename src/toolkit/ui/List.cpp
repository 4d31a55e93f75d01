/*
 * Stacks entries from the top down and keeps at most one of them selected. Adding, inserting and
 * removing change the vector first, then have `RepositionItems` work out the places and the list's
 * height afresh. A click travels from the entry's event to `OnItemSelection`, which stores the
 * value, releases the other entries and only then tells the list's own listeners. An entry is
 * joined to the list when it is taken in, and leaves it when it goes.
 */
#include "toolkit/ui/List.h"

#include <stdexcept>

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/animation/Motions.h"
#include "toolkit/ui/ListItem.h"
#include "toolkit/ui/Stacking.h"

namespace Helper::UI {

void List::Describe(Stage::Type<List>& type) {
    type.Field("translationDuration", &List::translationDuration)
        .Field("translationCurve", &List::translationCurve)
        .Field("onSelection", &List::onSelection)
        .Operation("Add", &List::Add)
        .Operation("Remove", &List::Remove)
        .Operation("RemoveCurrent", &List::RemoveCurrent)
        .Operation("Clear", &List::Clear);
}

void List::OnCreate() {
    m_items = GetComponentsInChildren<IListItem>();
    // Entries already in the scene are only joined here, and keep their places until the list
    // first changes.
    for (const Entry& item : m_items) item->onSelection().Join(this, &List::OnItemSelection);
}

void List::Add(Entry item) {
    Take(item, m_items.size(), Movement::AtOnce);
}

void List::Insert(Entry item, int at) {
    // The place after the last entry is allowed: with three entries, 0 to 3 are valid.
    if (at < 0 || at > std::ssize(m_items)) throw std::out_of_range(fmt::format("The list has no place {}", at));
    Take(item, at, Movement::Slide);
}

void List::Take(Entry item, std::size_t at, Movement translate) {
    if (std::ranges::count(m_items, item) > 0) return;
    SetItem(*item);
    m_items.insert(m_items.begin() + at, item);
    // The new entry starts at the top edge, so with `Slide` it travels down to its place while
    // those below make room.
    RepositionItems(translate);
    item->SetActive(true);
    item->onSelection().Join(this, &List::OnItemSelection);
}

void List::Remove(Entry item) {
    if (std::erase(m_items, item) == 0) return;
    item->onSelection().LeaveAll(this);
    // A `ListItem` with an animation can still be seen vanishing while the others close the gap.
    item->SetActive(false);
    RepositionItems(Movement::Slide);
    if (item == Current()) OnItemSelection(nullptr);
}

void List::RemoveCurrent() {
    if (const Entry current = Current()) Remove(current);
}

void List::Clear() {
    // The list is emptied first, so that whatever the entries set off finds none of them listed.
    for (const Entry& item : std::exchange(m_items, {})) {
        item->onSelection().LeaveAll(this);
        item->Destroy();
    }
    OnItemSelection(nullptr);
}

List::Entry List::Current() const {
    const Entry* current = std::get_if<Entry>(&value());
    return current ? *current : nullptr;
}

// Across the list's top edge.
void List::SetItem(IListItem& item) const {
    Stage::RectTransform& rectangle = item.rectTransform();
    Stage::Transform& transform = rectangle.GetTransform();
    transform.SetParent(&GetTransform());
    transform.SetLocalScale(Stage::Vec3(1));
    transform.SetLocalPosition({});
    // With the pivot at the top, an anchored height of -depth puts the entry's upper edge exactly
    // that far down.
    rectangle.SetPivot({0.5f, 1});
    rectangle.SetAnchors({0, 1}, {1, 1});
    rectangle.SetAnchoredPosition({});
    rectangle.SetWidth(Stage::RectTransform::Of(GetObject()).Width());
}

void List::RepositionItems(Movement translate) const {
    // Heights of 40 and 60 give the places 0 and -40, and a list 100 high.
    float depth = 0;
    for (const Entry& item : m_items) {
        // A slide still under way would carry the entry to a place that is no longer its own.
        if (const auto slide = item->sceneObject().GetComponent<Animation::MoveToUI>()) slide->SetEnabled(false);

        Stage::RectTransform& rectangle = item->rectTransform();
        const Stage::Vec2 place = rectangle.AnchoredPosition();
        if (translate == Movement::AtOnce) {
            rectangle.SetAnchoredPosition({place.x, -depth});
        } else if (place.y != -depth) {
            Stacking::SlideTo(rectangle, depth, translationDuration, translationCurve);
        }
        depth += rectangle.Height();
    }
    Stage::RectTransform::Of(GetObject()).SetHeight(depth);
}

void List::OnItemSelection(Entry item) {
    SetValue(item ? Value(item) : Value());
    // A copy, since an entry's reaction may change the list. With no entry given, all of them are
    // released.
    for (const Entry& other : std::vector(m_items)) {
        if (other != item) other->OnOtherSelection();
    }
    onSelection.Raise(item);
}

void ListModule::Describe(Stage::Type<ListModule>& type) {
    type.Operation("OnSelection", &ListModule::OnSelection);
}

void ActivationListModule::Describe(Stage::Type<ActivationListModule>& type) {
    type.Base<ListModule>().Field("startActive", &ActivationListModule::startActive);
}

void ActivationListModule::OnCreate() {
    GetObject().SetActive(startActive);
}

void ActivationListModule::OnSelection(List::Entry item) {
    GetObject().SetActive(static_cast<bool>(item));
}

}  // namespace Helper::UI
