/*
 * Collects the layouts that have become stale and redoes them together in the Layout phase, or at
 * once through UpdateLayouts. Marking an object climbs through parents that have a running
 * LayoutGroup, and queues the topmost object reached if it has a controller. Flush then takes the
 * queued roots one by one and walks each down twice, for widths and then for heights.
 * MeasureLayout, which controllers call during that walk, merges what the sources of one object
 * ask for.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RunningComponents.h"

namespace Stage {
namespace {

// One of the three values of a LayoutSize, as the sources of an object bid for it.
struct Bid {
    // A negative offer is dropped before its priority counts, so it does not shut out weaker
    // sources. Offers of 80 and 100 at priority 0 give 100; one of 40 at priority 1 then replaces
    // it, in whatever order they come.
    void Offer(float offered, int offeredPriority) {
        if (offered < 0 || offeredPriority < priority) return;
        value = offeredPriority > priority ? offered : std::max(value, offered);
        priority = offeredPriority;
    }

    float value = 0;
    int priority = std::numeric_limits<int>::min();
};

// The outermost object whose layout depends on this one's.
Object& LayoutRootOf(Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent && FindRunning<LayoutGroup>(parent->GetObject()) ? LayoutRootOf(parent->GetObject()) : object;
}

int DepthOf(const Transform& transform) {
    return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0;
}

void LayOut(Object& object, Dimension dimension) {
    NotifyRunning<LayoutController>(&object, [&](LayoutController& fitter) { fitter.FitSelf(dimension); });
    // A second pass over the controllers, since children are arranged in the room that FitSelf may
    // just have changed.
    NotifyRunning<LayoutController>(&object, [&](LayoutController& group) { group.ArrangeChildren(dimension); });
    if (!FindRunning<LayoutGroup>(object)) return;
    for (const Transform* child : object.GetTransform().Children()) LayOut(child->GetObject(), dimension);
}

// The layouts that wait to be redone. While none does, a frame costs a look at each canvas's size.
class LayoutQueue : public Service<LayoutQueue> {
public:
    LayoutQueue() { Join(Phase::Layout, &LayoutQueue::Flush); }

    void Add(Object& root) {
        const Ref<Object> added = &root;
        // Resizing during a layout can mark its own root again; queueing that could keep Flush
        // looping without end. Other roots marked meanwhile are queued and done in the same Flush.
        if (added != m_underWay && std::ranges::find(m_waiting, added) == m_waiting.end()) m_waiting.push_back(added);
    }

    // Outer layouts go first, as they size the inner ones.
    void Flush() {
        // A call from within a layout returns here, leaving the outer loop to finish the queue.
        if (m_underWay) return;
        for (const Ref<Canvas>& canvas : Canvas::All()) canvas->FitToScreen();
        std::erase(m_waiting, nullptr);
        while (!m_waiting.empty()) {
            const auto depth = [](const Ref<Object>& root) { return DepthOf(root->GetTransform()); };
            const auto outermost = std::ranges::min_element(m_waiting, {}, depth);
            const Ref<Object> waited = *outermost;
            m_waiting.erase(outermost);
            m_underWay = &LayoutRootOf(*waited);
            // The root is looked up afresh, as parents may have changed since the object was
            // queued. It can thus be another waiting entry, which need not be laid out twice.
            std::erase(m_waiting, m_underWay);
            LayOut(*m_underWay, Horizontal);
            LayOut(*m_underWay, Vertical);
            m_underWay = nullptr;
        }
    }

private:
    std::vector<Ref<Object>> m_waiting;
    Ref<Object> m_underWay;
};

}  // namespace

LayoutSize MeasureLayout(Object& object, Dimension dimension) {
    Bid min, preferred, flexible;
    for (const auto& component : object.Components()) {
        auto* source = component->IsRunning() ? dynamic_cast<LayoutSource*>(component.get()) : nullptr;
        if (!source) continue;
        const LayoutSize size = source->Measure(dimension);
        min.Offer(size.min, source->LayoutPriority());
        preferred.Offer(size.preferred, source->LayoutPriority());
        flexible.Offer(size.flexible, source->LayoutPriority());
    }
    // A preferred size below the minimum is raised to it: 50 and 30 give 50 and 50. LayoutGroup
    // interpolates from one to the other and needs them in this order.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void MarkLayoutDirty(Object& object) {
    LayoutQueue& queue = LayoutQueue::Get();
    Object& root = LayoutRootOf(object);
    if (FindRunning<LayoutController>(root)) queue.Add(root);
}

void UpdateLayouts() {
    LayoutQueue::Get().Flush();
}

void LayoutComponent::OnCreate() {
    RectTransform::Of(GetObject());
}
void LayoutComponent::MarkDirty() {
    MarkLayoutDirty(GetObject());
}

}  // namespace Stage
