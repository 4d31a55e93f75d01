#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Files.h"

namespace Testing {

// The folder of the sample's content as it is written, before cooking.
inline std::filesystem::path SampleSources() {
    return Stage::Files::ProgramFolder() / "content-sources";
}

inline Stage::Node ReadSampleSource(std::string_view file) {
    return Stage::Node::Parse(Stage::Files::Read(SampleSources() / file).value(), file);
}

}  // namespace Testing
