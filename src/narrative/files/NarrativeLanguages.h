#pragma once

#include "engine/assets/Resources.h"
#include "narrative/files/EngineSettings.h"
#include "world/text/LanguageList.h"

namespace RezazidEruraz::Engine {

// The game's languages are those that its stories are written in. Content without narrative settings has none.
class NarrativeLanguages final : public Wendrake::LanguageList {
public:
    std::vector<std::string> Languages() const override {
        if (!Stage::Resources::Locate(EngineSettings::file)) return {};
        return EngineSettings::Get(Settings::languages);
    }
};

}  // namespace RezazidEruraz::Engine
