#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/MixerParts.h"

namespace Stage {

struct ResourceFile;
struct Voicing;

// A tree of groups, each with two levels in decibels, its volume and its treble, which apply to every sound below it.
// The levels follow the snapshots, except where an exposed parameter overrides one. A trim is a parameter that is added
// to the volume of some groups instead: the player's own volumes, which no scene's mixing should undo.
//
// Loaded as `Resource<AudioMixer>`; it then keeps its state to the end of the run.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr std::string_view suffix = ".mixer";
    static constexpr std::string_view defaultPath = "Default";
    static Resource<AudioMixer> Load(const ResourceFile& file);

    // Throws `ContentError`.
    AudioMixer(std::string name, const Node& layout);

    const std::string& Name() const { return m_name; }
    MixerGroup FindGroup(std::string_view name);
    MixerSnapshot FindSnapshot(std::string_view name);
    const std::string& GroupName(std::size_t group) const { return m_groups.at(group).name; }

    // In written order, without the trims.
    std::vector<std::string> ExposedParameters() const;
    // These take an exposed parameter or a trim, and answer none or false for a name that is neither.
    std::optional<float> Parameter(std::string_view name) const;
    bool SetParameter(std::string_view name, float decibels);
    bool ClearParameter(std::string_view name);

    // Moves to the weighted mean of the snapshots, in real time. Empty slots, another mixer's snapshots and those with
    // no weight do not count; with none left, nothing changes.
    void TransitionTo(std::span<const MixerSnapshot> snapshots, std::span<const float> weights, float seconds);

    void Advance(float seconds);
    // Applies the levels of a group and of all above it.
    void Shape(std::size_t group, Voicing& voicing) const;

private:
    using Levels = std::vector<float>;  // the volume and the treble of each group in turn

    struct Group {
        std::string name;
        std::optional<std::size_t> parent;
    };
    struct Snapshot {
        std::string name;
        Levels levels;
    };
    struct Control {
        std::string name;
        std::vector<std::size_t> levels;
        bool isTrim = false;
        std::optional<float> value;
    };

    void ReadGroups(const Node& groups, std::optional<std::size_t> parent);
    void ReadControls(const Node* controls, bool areTrims);
    void ReadSnapshots(const Node& snapshots);
    std::size_t LevelNamed(std::string_view name, const Node& where) const;
    bool Override(std::string_view name, std::optional<float> decibels);
    float SnapshotLevel(std::size_t level) const;
    float Level(std::size_t level) const;

    std::string m_name;
    std::vector<Group> m_groups;
    std::vector<Snapshot> m_snapshots;
    std::vector<Control> m_controls;
    Levels m_from;
    Levels m_to;
    float m_elapsed = 0;
    float m_duration = 0;
};

}  // namespace Stage
