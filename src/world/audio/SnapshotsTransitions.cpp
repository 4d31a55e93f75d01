/*
 * Carries requests from scene data to an audio mixer and to the publisher's adverts. A transition
 * leads either to a weighted blend, picked by index from m_params, or to a single snapshot, picked
 * by name. Both reach the mixer through Mixer(), while the advert calls use neither the mixer nor
 * m_params.
 */
#include "world/audio/SnapshotsTransitions.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/services/PublisherSdk.h"

namespace Wendrake {
namespace {

// Data passes one argument, so the two of `TransitionToOne` travel as a record.
struct NamedTransition {
    static void Describe(Stage::Type<NamedTransition>& type) {
        type.Field("SnapshotName", &NamedTransition::snapshotName).Field("timeToReach", &NamedTransition::timeToReach);
    }

    std::string snapshotName;
    float timeToReach = 0;
};

// Takes the component as its first parameter so that it can be bound beside the real methods, and
// unpacks the record for the two-argument call.
void TransitionToNamed(SnapshotsTransitions& transitions, const NamedTransition& transition) {
    transitions.TransitionToOne(transition.snapshotName, transition.timeToReach);
}

}  // namespace

void SnapshotsTransitions::Params::Describe(Stage::Type<Params>& type) {
    type.Field("snapshots", &Params::snapshots)
        .Field("weights", &Params::weights)
        .Field("timeToReach", &Params::timeToReach);
}

void SnapshotsTransitions::Describe(Stage::Type<SnapshotsTransitions>& type) {
    type.Field("m_mixer", &SnapshotsTransitions::m_mixer)
        .Field("m_params", &SnapshotsTransitions::m_params)
        .Operation("TransitionTo", &SnapshotsTransitions::TransitionTo)
        .Operation("TransitionToOne", &TransitionToNamed)
        .Operation("showbanner", &SnapshotsTransitions::showbanner)
        .Operation("showBannerTop", &SnapshotsTransitions::showBannerTop)
        .Operation("showInter", &SnapshotsTransitions::showInter);
}

Stage::AudioMixer& SnapshotsTransitions::Mixer() const {
    // Reports the missing mixer by its type here, before the return below would dereference an
    // empty reference.
    if (!m_mixer) Stage::MissingReference::Throw(Stage::TypeName<Stage::AudioMixer>(), false);
    return *m_mixer;
}

void SnapshotsTransitions::TransitionTo(int index) {
    // Tested before Mixer() is called, so a bad index returns quietly even when no mixer is set.
    // With two entries, 0 and 1 pass while -1 and 2 are ignored.
    if (index < 0 || index >= std::ssize(m_params)) return;
    const Params& blend = m_params[index];
    Mixer().TransitionTo(blend.snapshots, blend.weights, blend.timeToReach);
}

void SnapshotsTransitions::TransitionToOne(const std::string& snapshotName, float timeToReach) {
    Mixer().FindSnapshot(snapshotName).TransitionTo(timeToReach);
}

void SnapshotsTransitions::showbanner() {
    Stage::Log::Info("showBanner....");
    // Hiding comes first, as the other way round it would take down the banner that is asked for
    // below.
    Stage::PublisherSdk::Current().HideBanner();
    Stage::PublisherSdk::Current().ShowBanner("0");
}

void SnapshotsTransitions::showBannerTop() {
    Stage::Log::Info("showBannerTop....");
    Stage::PublisherSdk::Current().HideBanner();
}

void SnapshotsTransitions::showInter() {
    Stage::Log::Info("showInter...");
    Stage::PublisherSdk::Current().ShowInterstitial();
}

}  // namespace Wendrake
