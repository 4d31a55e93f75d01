/*
 * Reads a mixer from a node tree and works out the gains of its groups as time goes by. Levels lie
 * in flat arrays, two to a group, and controls and snapshots refer to them by index. A transition
 * blends from m_from to m_to while Advance adds time; Level lays the set parameters and trims over
 * that blend, and Shape multiplies the outcome into a voicing. The lists of groups, controls and
 * snapshots do not change after construction, so the indices held by a MixerGroup or MixerSnapshot
 * stay good.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Decibels.h"
#include "engine/maths/Scalars.h"

namespace Stage {
namespace {

constexpr std::string_view trebleSuffix = ".treble";
constexpr std::size_t levelsPerGroup = 2;

// Group 3 has its volume at index 6 and its treble at 7.
std::size_t VolumeOf(std::size_t group) {
    return group * levelsPerGroup;
}

std::size_t TrebleOf(std::size_t group) {
    return VolumeOf(group) + 1;
}

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

float InRange(float decibels) {
    return Clamp(decibels, silentDecibels, loudestDecibels);
}

}  // namespace

Resource<AudioMixer> AudioMixer::Load(const ResourceFile& file) {
    const auto mixer =
        std::make_shared<AudioMixer>(std::filesystem::path(file.path).filename(), Node::Parse(file.bytes, file.name));
    Audio::Get().Add(mixer);
    return mixer;
}

AudioMixer::AudioMixer(std::string name, const Node& layout) : m_name(std::move(name)) {
    layout.AllowOnly({"groups", "exposed", "trims", "snapshots"});
    // Groups come first: the other readers look names up in m_groups and size their levels by it.
    ReadGroups(layout.At("groups"), std::nullopt);
    ReadControls(layout.Find("exposed"), false);
    ReadControls(layout.Find("trims"), true);
    if (const Node* snapshots = layout.Find("snapshots")) ReadSnapshots(*snapshots);
    // Both ends of the blend start out equal, so the levels hold still until the first transition.
    // Without snapshots they are 0 dB, which is a gain of 1.
    m_from = m_to = m_snapshots.empty() ? Levels(m_groups.size() * levelsPerGroup) : m_snapshots.front().levels;
}

void AudioMixer::ReadGroups(const Node& groups, std::optional<std::size_t> parent) {
    for (const Node& group : groups.Entries()) {
        // The search covers the whole tree, so a name must be unique across branches too, not just
        // among siblings.
        if (IndexOf(m_groups, group.Key())) group.Fail("a second group named '{}'", group.Key());
        // A parent is added before its children, so its index is the smaller one, and the walk up
        // in Shape must come to an end.
        m_groups.push_back({group.Key(), parent});
        ReadGroups(group, m_groups.size() - 1);
    }
}

void AudioMixer::ReadControls(const Node* controls, bool areTrims) {
    if (!controls) return;
    for (const Node& entry : controls->Entries()) {
        // Exposed parameters and trims share one list, so they cannot share a name either.
        if (IndexOf(m_controls, entry.Key())) entry.Fail("a second parameter named '{}'", entry.Key());
        Control control{.name = entry.Key(), .isTrim = areTrims};
        for (const Node& level : entry.OneOrMore()) control.levels.push_back(LevelNamed(level.Text(), level));
        // Parameter reads the first level of a control without looking, so there must be one.
        if (control.levels.empty()) entry.FailExpected("a group");
        m_controls.push_back(std::move(control));
    }
}

void AudioMixer::ReadSnapshots(const Node& snapshots) {
    for (const Node& entry : snapshots.Entries()) {
        // A level that the snapshot does not mention stays at 0 dB.
        Levels levels(m_groups.size() * levelsPerGroup);
        for (const Node& level : entry.Entries()) levels[LevelNamed(level.Key(), level)] = InRange(level.Float());
        m_snapshots.push_back({entry.Key(), std::move(levels)});
    }
}

// For a group "Music" at index 1, "Music" gives 2 and "Music.treble" gives 3.
std::size_t AudioMixer::LevelNamed(std::string_view name, const Node& where) const {
    const bool isTreble = name.ends_with(trebleSuffix);
    if (isTreble) name.remove_suffix(trebleSuffix.size());
    const auto group = IndexOf(m_groups, name);
    if (!group) where.Fail("unknown group '{}'", name);
    return isTreble ? TrebleOf(*group) : VolumeOf(*group);
}

MixerGroup AudioMixer::FindGroup(std::string_view name) {
    const auto index = IndexOf(m_groups, name);
    // The part shares ownership of the mixer, which must therefore be held by a shared_ptr
    // already, as Load does.
    return index ? MixerGroup{shared_from_this(), *index} : MixerGroup{};
}

MixerSnapshot AudioMixer::FindSnapshot(std::string_view name) {
    const auto index = IndexOf(m_snapshots, name);
    return index ? MixerSnapshot{shared_from_this(), *index} : MixerSnapshot{};
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const Control& control : m_controls)
        if (!control.isTrim) names.push_back(control.name);
    return names;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const auto index = IndexOf(m_controls, name);
    if (!index) return std::nullopt;
    const Control& control = m_controls[*index];
    // An unset trim adds nothing and so reads as 0. An unset exposed parameter reads as the
    // blended level of its first target, even if it has several.
    return control.value.value_or(control.isTrim ? 0 : SnapshotLevel(control.levels.front()));
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    return Override(name, InRange(decibels));
}

bool AudioMixer::ClearParameter(std::string_view name) {
    return Override(name, std::nullopt);
}

bool AudioMixer::Override(std::string_view name, std::optional<float> decibels) {
    const auto index = IndexOf(m_controls, name);
    if (index) m_controls[*index].value = decibels;
    return index.has_value();
}

void AudioMixer::TransitionTo(std::span<const MixerSnapshot> snapshots, std::span<const float> weights, float seconds) {
    // The mean is taken in decibels: levels of -20 and 0 with weights 1 and 3 give -20 / 4 = -5.
    Levels sum(m_to.size());
    float totalWeight = 0;
    for (std::size_t i = 0; i < std::min(snapshots.size(), weights.size()); ++i) {
        // Written as a negation so that a NaN weight is passed over as well.
        if (snapshots[i].mixer.get() != this || !(weights[i] > 0)) continue;
        const Levels& levels = m_snapshots.at(snapshots[i].index).levels;
        for (std::size_t level = 0; level < sum.size(); ++level) sum[level] += levels[level] * weights[i];
        totalWeight += weights[i];
    }
    if (totalWeight == 0) return;

    for (std::size_t level = 0; level < sum.size(); ++level) {
        // SnapshotLevel still needs the old target and the old clock, so it is read before m_to
        // changes, and m_elapsed is reset after the loop. A transition that is broken off thus
        // goes on from the levels it had reached, without a jump.
        m_from[level] = SnapshotLevel(level);
        m_to[level] = InRange(sum[level] / totalWeight);
    }
    m_elapsed = 0;
    m_duration = seconds;
}

void AudioMixer::Advance(float seconds) {
    m_elapsed += seconds;
}

float AudioMixer::SnapshotLevel(std::size_t level) const {
    return Lerp(m_from[level], m_to[level], Progress(m_elapsed, m_duration));
}

// A set exposed parameter replaces the blended level, and set trims add up on top. With a blend at
// -6, a parameter at -10 and a trim at 3, the answer is -7. If several exposed parameters are set
// on one level, the last in the list wins.
float AudioMixer::Level(std::size_t level) const {
    float mixed = SnapshotLevel(level);
    float trim = 0;
    for (const Control& control : m_controls) {
        if (!control.value || std::ranges::count(control.levels, level) == 0) continue;
        // Silence stays silence, whatever is added to it.
        if (*control.value <= silentDecibels) return silentDecibels;
        if (control.isTrim)
            trim += *control.value;
        else
            mixed = *control.value;
    }
    // A trim must not wake a silent level: -80 with a trim of 20 would become -60, which has a
    // gain above 0.
    return mixed > silentDecibels ? mixed + trim : mixed;
}

// Decibels become factors here, so levels along the way up multiply: -6 under a parent at -6 gives
// about 0.5 * 0.5 = 0.25. What the voicing already holds is kept as a factor.
void AudioMixer::Shape(std::size_t group, Voicing& voicing) const {
    for (std::optional at = group; at; at = m_groups.at(*at).parent) {
        voicing.gain *= GainOf(Level(VolumeOf(*at)));
        voicing.trebleGain *= GainOf(Level(TrebleOf(*at)));
    }
}

}  // namespace Stage
