#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Layout.h"

namespace Stage {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetColor", &Graphic::SetColor);
}

RectTransform& Graphic::Rectangle() const {
    // Not added a second time: a destroyed rectangle is a missing reference.
    if (!m_rectangle) m_rectangle = IsRunning() ? GetComponent<RectTransform>() : &RectTransform::Of(GetObject());
    return *m_rectangle;
}

void Graphic::OnCreate() {
    Rectangle();
}
void Graphic::OnEnable() {
    MarkLayoutDirty(GetObject());
}
void Graphic::OnDisable() {
    MarkLayoutDirty(GetObject());
}

}  // namespace Stage
