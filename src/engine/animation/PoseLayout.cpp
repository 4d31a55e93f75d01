/*
 * Merges the properties of several clips into one numbered list, and adds clips to poses laid out
 * in that order.
 */
#include "engine/animation/PoseLayout.h"

namespace Stage {

void PlacedClip::BlendInto(Pose& pose, const Pose* from, double progress, float weight) const {
    const float time = clip->TimeAt(progress);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const AnimationClip::Track& track = clip->tracks[i];
        const float start = from ? (*from)[places[i]][track.axis] : 0;
        // Contributions add up, each measured from the same `from`: starting at 10, clips at 20
        // and 30 with weight 0.5 each add 5 and 10.
        pose[places[i]][track.axis] += weight * (track.curve.Evaluate(time) - start);
    }
}

PlacedClip PoseLayout::Place(Resource<const AnimationClip> clip) {
    std::vector<std::size_t> places;
    for (const AnimationClip::Track& track : clip->tracks) {
        // Entries are only appended, so places handed out earlier stay valid.
        const std::size_t place = std::ranges::find(m_entries, track.property, &Entry::property) - m_entries.begin();
        if (place == m_entries.size()) m_entries.push_back({track.property, glm::bvec4(false)});
        m_entries[place].axes[track.axis] = true;
        places.push_back(place);
    }
    return {std::move(clip), std::move(places)};
}

}  // namespace Stage
