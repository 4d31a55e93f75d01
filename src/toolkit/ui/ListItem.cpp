/*
 * Turns a button click into a selection and shows or hides the entry, with its animation if it has
 * one. `Select` locks the button until `OnOtherSelection`, `SetActive` or `Destroy` unlocks it, so
 * a selected entry cannot be clicked twice.
 */
#include "toolkit/ui/ListItem.h"

#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/animation/AnimationBase.h"

namespace Helper::UI {

void ListItem::Describe(Stage::Type<ListItem>& type) {
    type.Field("animation", &ListItem::animation);
}

Stage::RectTransform& ListItem::rectTransform() const {
    return Stage::RectTransform::Of(GetObject());
}

void ListItem::OnCreate() {
    GetComponent<Stage::Button>()->onClick.Join(this, &ListItem::Select);
    SpecificAwake();
}

void ListItem::Select() {
    SetLocked(true);
    OnItemSelection();
    m_onSelection.Raise(this);
}

void ListItem::OnOtherSelection() {
    SetLocked(false);
    OnOtherItemSelection();
}

void ListItem::SetActive(bool value) {
    // Hiding unlocks too, so an entry removed while selected can be clicked when it is added
    // again.
    SetLocked(false);
    // Active in both cases, so that a rewind can be seen before `Vanish` hides the object.
    GetObject().SetActive(true);
    if (value) {
        animation ? animation->Play({this, &ListItem::OnActivate}) : OnActivate();
    } else {
        animation ? animation->Rewind({this, &ListItem::Vanish}) : Vanish();
    }
}

void ListItem::Vanish() {
    GetObject().SetActive(false);
    OnDeactivate();
}

void ListItem::Destroy() {
    SetLocked(false);
    GetObject().SetActive(false);
    OnItemDestroy();
}

void ListItem::SetLocked(bool locked) const {
    GetComponent<Stage::Button>()->interactable = !locked;
}

}  // namespace Helper::UI
