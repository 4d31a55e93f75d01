/*
 * Makes a shared clip from a file's WAV bytes; a decoding error passes through to the caller.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"

namespace Stage {

Resource<AudioClip> AudioClip::Load(const ResourceFile& file) {
    return std::make_shared<AudioClip>(std::filesystem::path(file.path).filename(), Wave::Decode(file.bytes));
}

}  // namespace Stage
