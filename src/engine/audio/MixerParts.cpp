/*
 * Reads mixer groups and snapshots from the text of a node, and passes a snapshot's transition on
 * to its mixer. Both codecs go through ReadPart, which is given the mixer's lookup as a member
 * pointer, so they split names and fail in the same way.
 */
#include "engine/audio/MixerParts.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"

namespace Stage {
namespace {

template <class Part>
Part ReadPart(const Node& node, std::string_view what, Part (AudioMixer::*find)(std::string_view)) {
    if (node.IsNull()) return {};
    const std::string_view text = node.Text();
    // The last slash divides, so a path may have slashes of its own: "a/b/Music" is "Music" in the
    // mixer "a/b".
    const std::size_t slash = text.rfind('/');
    const std::string_view path = slash == text.npos ? AudioMixer::defaultPath : text.substr(0, slash);
    const std::string_view name = slash == text.npos ? text : text.substr(slash + 1);

    const Resource<AudioMixer> mixer = Resources::Find<AudioMixer>(path);
    if (!mixer) node.Fail("unknown mixer '{}'", path);
    const Part part = (*mixer.*find)(name);
    if (!part) node.Fail("the mixer '{}' has no {} '{}'", path, what, name);
    return part;
}

}  // namespace

std::string MixerGroup::Name() const {
    return mixer ? mixer->GroupName(index) : "";
}

void MixerSnapshot::TransitionTo(float seconds) const {
    // Needs an address, as the weights are passed as a span of one.
    const float wholly = 1;
    if (mixer) mixer->TransitionTo({this, 1}, {&wholly, 1}, seconds);
}

void Codec<MixerGroup>::Read(const Node& node, MixerGroup& group, Reader&) {
    group = ReadPart(node, "group", &AudioMixer::FindGroup);
}

void Codec<MixerSnapshot>::Read(const Node& node, MixerSnapshot& snapshot, Reader&) {
    snapshot = ReadPart(node, "snapshot", &AudioMixer::FindSnapshot);
}

}  // namespace Stage
