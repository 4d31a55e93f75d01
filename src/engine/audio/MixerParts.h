#pragma once

#include <string>

#include "engine/assets/Resource.h"

namespace Stage {

class AudioMixer;
class Node;
class Reader;
template <class T>
struct Codec;

// One of a mixer's groups, or none. Data gives "Mixer/Group", or only the group's name for the mixer "Default".
struct MixerGroup {
    explicit operator bool() const { return mixer != nullptr; }
    bool operator==(const MixerGroup&) const = default;
    // Empty for none.
    std::string Name() const;

    Resource<AudioMixer> mixer;
    std::size_t index = 0;
};

// One of a mixer's stored states, or none. Data names it as it does a group.
struct MixerSnapshot {
    explicit operator bool() const { return mixer != nullptr; }
    void TransitionTo(float seconds) const;

    Resource<AudioMixer> mixer;
    std::size_t index = 0;
};

template <>
struct Codec<MixerGroup> {
    static void Read(const Node& node, MixerGroup& group, Reader& reader);
};

template <>
struct Codec<MixerSnapshot> {
    static void Read(const Node& node, MixerSnapshot& snapshot, Reader& reader);
};

}  // namespace Stage
