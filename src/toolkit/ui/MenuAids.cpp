/*
 * Gives scene events a way to rewind a scroll view.
 */
#include "toolkit/ui/MenuAids.h"

#include "engine/Stage.h"
#include "engine/ui/ScrollView.h"

namespace Helper::UI {

void ScrollRectUtilities::Describe(Stage::Type<ScrollRectUtilities>& type) {
    type.Operation("ResetValue", &ScrollRectUtilities::ResetValue);
}

void ScrollRectUtilities::ResetValue() {
    Stage::ScrollView& view = *GetComponent<Stage::ScrollView>();
    // Stopped first, since leftover momentum would carry the content away again.
    view.StopMovement();
    view.content->SetAnchoredPosition({});
}

}  // namespace Helper::UI
