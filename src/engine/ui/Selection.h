#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/maths/Vectors.h"

namespace Stage {

class Object;
class Selectable;

// Which selectable the keys and the pad work on: the axes move the selection, and Return, Space or the pad's south
// button submits it.
class Selection : public Service<Selection> {
public:
    Selection();

    Ref<Selectable> Current() const { return m_current; }
    void Select(Ref<Selectable> selectable);
    void Clear() { Select(nullptr); }

    // A selection that the pointer made is neither highlighted nor submitted until an axis moves.
    bool IsShown() const { return m_shown; }
    void FollowPress(Ref<Object> pressed);

    // Running selectables say so, to be found by navigation.
    void Add(Selectable& selectable);
    void Remove(Selectable& selectable);

private:
    void Navigate();
    void Move(Vec2 direction);
    void Submit();
    Ref<Selectable> DefaultControl() const;
    bool IsTimeToMove(Vec2 direction);
    Ref<Selectable> NeighbourOfCurrent(Vec2 direction) const;

    std::vector<Ref<Selectable>> m_selectables;
    Ref<Selectable> m_current;
    Vec2 m_heldDirection;
    double m_nextMoveTime = 0;
    bool m_shown = false;
};

}  // namespace Stage
