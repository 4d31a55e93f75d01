#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Color.h"

namespace Stage {

class Batch;
class RectTransform;

// The base of what a canvas draws and the pointer can hit: it fills the rectangle of its object, which is given a
// RectTransform if it has none. A subclass that overrides OnCreate, OnEnable or OnDisable calls these.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    RectTransform& Rectangle() const;

    // Adds its shapes in the object's own space; the batch's transform is set. `tint` holds the groups' alpha and a
    // button's tint, but not `color`.
    virtual void Draw(Batch& batch, const Color& tint) = 0;

    // A second colour, which a selectable sets to show its state.
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }

    void SetColor(const Color& value) { color = value; }

    Color color = Colors::white;
    bool raycastTarget = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> m_rectangle;
    Color m_tint = Colors::white;
};

}  // namespace Stage
