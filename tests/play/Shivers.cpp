/*
 * Compares each figure's step over the ground with its step in the frame before, and counts the
 * pairs that point nearly opposite ways.
 */
#include "Shivers.h"

#include "engine/maths/Ground.h"

namespace Testing {
namespace {

constexpr float stillness = 1e-4f;  // units a frame
constexpr float reversal = -0.5f;   // the cosine of the turn

}  // namespace

void Shivers::Watch(std::span<Stage::Transform* const> figures) {
    if (Stage::Time::FrameCount() == m_frame) return;
    m_frame = Stage::Time::FrameCount();
    const bool isFirst = m_places.empty();
    m_places.resize(figures.size());
    // New steps are zero, so a figure needs two real steps before it counts.
    m_steps.resize(figures.size(), Stage::Vec3(0));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Stage::Vec3 place = Stage::Horizontal(figures[i]->Position());
        const Stage::Vec3 step = isFirst ? Stage::Vec3(0) : place - m_places[i];
        // A step near zero has no direction worth comparing.
        if (Stage::Length(step) > stillness && Stage::Length(m_steps[i]) > stillness) {
            ++m_moves;
            // A cosine below -0.5 is a turn of more than 120 degrees; the comparison adds 1 or 0.
            m_reversals += Stage::Dot(Stage::Normalized(step), Stage::Normalized(m_steps[i])) < reversal;
        }
        m_places[i] = place;
        m_steps[i] = step;
    }
}

}  // namespace Testing
