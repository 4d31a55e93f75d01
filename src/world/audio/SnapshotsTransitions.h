#pragma once

#include <vector>

#include "engine/audio/MixerParts.h"
#include "engine/core/Component.h"

namespace Wendrake {

// Moves a mixer to a blend of its snapshots, or to one of them.
class SnapshotsTransitions : public Stage::Component {
public:
    struct Params {
        static void Describe(Stage::Type<Params>& type);

        std::vector<Stage::MixerSnapshot> snapshots = {{}, {}};
        std::vector<float> weights = {0, 0};
        float timeToReach = 0;
    };

    static void Describe(Stage::Type<SnapshotsTransitions>& type);

    // An index outside `m_params`, or a name that the mixer lacks, does nothing.
    void TransitionTo(int index);
    void TransitionToOne(const std::string& snapshotName, float timeToReach);

    // The publisher's advert hooks, which scenes bind here.
    void showbanner();
    void showBannerTop();
    void showInter();

    Stage::Resource<Stage::AudioMixer> m_mixer;
    std::vector<Params> m_params;

private:
    Stage::AudioMixer& Mixer() const;
};

}  // namespace Wendrake
