/*
 * Keeps the settings object across scene loads and decodes its file once, when it becomes the
 * instance.
 */
#include "narrative/files/EngineSettings.h"

#include "narrative/files/StoryFiles.h"

namespace RezazidEruraz::Engine {

void EngineSettings::OnBecomeInstance() {
    Stage::KeepAcrossLoads(GetObject());
    m_fields = Stage::Nrbf::Decode<EngineSettingsContainer>(ReadRequiredFile(file)).fields;
}

}  // namespace RezazidEruraz::Engine
