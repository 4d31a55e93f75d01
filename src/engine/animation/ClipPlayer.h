#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/animation/Animated.h"
#include "engine/animation/PoseBinding.h"

namespace Stage {

// Plays one named clip at a time on its object and the objects below: for what needs no controller.
class ClipPlayer : public Animated {
public:
    // How one of the clips plays. A speed of 0 leaves the time to whoever sets it.
    struct ClipState {
        float speed = 1;
        float normalizedTime = 0;
    };

    static void Describe(Type<ClipPlayer>& type);

    // A clip that is playing goes on; the one before it stops and rewinds. An unknown name throws.
    void Play(const std::string& name);
    void Play() { Play(DefaultName()); }
    // Leaves things as they are, and rewinds.
    void Stop();
    bool IsPlaying() const { return m_playing; }

    // These last as long as the component. An unknown name throws.
    ClipState& State(const std::string& name) { return EntryNamed(name).state; }
    ClipState& DefaultState() { return State(DefaultName()); }

    std::map<std::string, Resource<const AnimationClip>> clips;
    std::string defaultClip;  // may be left out when there is only one
    bool playAutomatically = true;

private:
    struct Entry {
        ClipState state;
        PoseLayout layout;
        PlacedClip placed;
        std::optional<PoseBinding> binding;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    const std::string& DefaultName() const;
    Entry& EntryNamed(const std::string& name);

    std::map<std::string, Entry> m_entries;
    Entry* m_playing = nullptr;
    // Scratch space.
    Pose m_pose;
    std::vector<const AnimationEvent*> m_events;
};

}  // namespace Stage
