#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/audio/Wave.h"

namespace Stage {

struct ResourceFile;

// A named sound. Loaded as `Resource<AudioClip>`.
class AudioClip {
public:
    static constexpr std::string_view suffix = ".wav";
    static Resource<AudioClip> Load(const ResourceFile& file);

    AudioClip(std::string name, Wave wave) : m_name(std::move(name)), m_wave(std::move(wave)) {}

    // The last part of its path.
    const std::string& Name() const { return m_name; }
    float Length() const { return m_wave.Length(); }  // seconds
    const Wave& Samples() const { return m_wave; }

private:
    std::string m_name;
    Wave m_wave;
};

}  // namespace Stage
