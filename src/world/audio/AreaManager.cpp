/*
 * Turns the tracked position into source volumes, frame by frame. OnFrame first moves the fade
 * multipliers towards their targets, then Weigh sets the weight of every area from the markers,
 * and ApproachVolumes eases the sources towards weight times multipliers. That order matters,
 * since ApproachVolumes reads the progress Weigh has just written. FadeOut, FadeIn and
 * SetDefaultArea only store a target or an index, which OnFrame then acts on.
 */
#include "world/audio/AreaManager.h"

#include "engine/Stage.h"
#include "engine/audio/AudioSource.h"
#include "world/audio/AreaMarker.h"

namespace Wendrake {

void AreaManager::Area::Describe(Stage::Type<Area>& type) {
    type.Field("name", &Area::name).Field("audio", &Area::audio).Field("maxVolume", &Area::maxVolume);
}

void AreaManager::DefaultArea::Describe(Stage::Type<DefaultArea>& type) {
    type.Base<Area>()
        .Field("minVolume", &DefaultArea::minVolume)
        .Field("volumeMultiplier", &DefaultArea::volumeMultiplier)
        .Field("targetVolumeMultiplier", &DefaultArea::targetVolumeMultiplier);
}

void AreaManager::Describe(Stage::Type<AreaManager>& type) {
    type.Field("trackingTarget", &AreaManager::trackingTarget)
        .Field("defaultAreas", &AreaManager::defaultAreas)
        .Field("currentDefault", &AreaManager::currentDefault)
        .Field("defaultVolumeMultiplier", &AreaManager::defaultVolumeMultiplier)
        .Field("volumeMultiplier", &AreaManager::volumeMultiplier)
        .Field("targetVolumeMultiplier", &AreaManager::targetVolumeMultiplier)
        .Field("fadeTime", &AreaManager::fadeTime)
        .Field("areas", &AreaManager::areas)
        .Field("areaMarkers", &AreaManager::areaMarkers)
        .Field("onlyDefault", &AreaManager::onlyDefault)
        .Field("showEvents", &AreaManager::showEvents)
        .Field("OnFullDefault", &AreaManager::OnFullDefault)
        .Field("OnEnterArea", &AreaManager::OnEnterArea)
        .Operation("FadeOut", &AreaManager::FadeOut)
        .Operation("FadeIn", &AreaManager::FadeIn)
        .Operation("SetDefaultArea", &AreaManager::SetDefaultArea);
}

void AreaManager::OnCreate() {
    if (!defaultAreas.empty()) SwitchDefault();
    // Named areas start from silence, so one that already surrounds the target fades in instead of
    // starting at its source's own volume.
    for (const Area& area : areas)
        if (area.audio) area.audio->volume = 0;
}

void AreaManager::OnFrame() {
    const float step = Stage::Progress(Stage::Time::Delta(), fadeTime);
    volumeMultiplier = Stage::MoveTowards(volumeMultiplier, targetVolumeMultiplier, step);
    for (DefaultArea& area : defaultAreas)
        area.volumeMultiplier = Stage::MoveTowards(area.volumeMultiplier, area.targetVolumeMultiplier, step);
    // currentDefault is a public field that can be written without SetDefaultArea, so a change is
    // noticed by comparison.
    if (currentDefault != m_previousCurrentDefault && !defaultAreas.empty()) SwitchDefault();
    Weigh();
    ApproachVolumes(step);
}

// Needs at least one default area, which both callers check. An index of 7 among three areas
// becomes 2.
void AreaManager::SwitchDefault() {
    currentDefault = Stage::Clamp(currentDefault, 0, static_cast<int>(defaultAreas.size()) - 1);
    // The old target is cleared before the new one is set. When both are the same index, as in
    // OnCreate with currentDefault 0, the area must end at 1; the other way round it would fade to
    // silence.
    defaultAreas.at(m_previousCurrentDefault).targetVolumeMultiplier = 0;
    defaultAreas.at(currentDefault).targetVolumeMultiplier = 1;
    m_previousCurrentDefault = currentDefault;
}

void AreaManager::Weigh() {
    for (DefaultArea& area : defaultAreas) area.progress = 1;
    for (Area& area : areas) area.progress = 0;
    // The defaults stay at 1 and the named areas at 0. No event is raised, and m_wasFullFefault
    // keeps its value until markers count again.
    if (onlyDefault) return;

    bool isFullDefault = true;
    for (const Stage::Ref<AreaMarker>& marker : areaMarkers)
        if (marker && WeighMarker(*marker)) isFullDefault = false;

    // The exchange stores the new state and yields the old one, so an event is raised only on the
    // frame of a change. The state starts as true, so beginning outside all markers raises
    // nothing.
    if (std::exchange(m_wasFullFefault, isFullDefault) != isFullDefault)
        (isFullDefault ? OnFullDefault : OnEnterArea).Raise();
}

bool AreaManager::WeighMarker(const AreaMarker& marker) {
    Area* area = FindArea(marker.areaType);
    if (!area) return false;
    const float weight = marker.GetValue(trackingTarget->Position());
    // The first default area can be named too, and may have been lowered below 0 by now.
    if (weight <= std::max(area->progress, 0.f)) return false;

    area->progress = weight;
    // Defaults give way by the full weight. Markers of two named areas at 0.6 and 0.5 leave them
    // at -0.1, which ApproachVolumes brings back into range.
    for (DefaultArea& defaultArea : defaultAreas) defaultArea.progress -= weight;
    return true;
}

AreaManager::Area* AreaManager::FindArea(std::string_view name) {
    if (!defaultAreas.empty() && defaultAreas.front().name == name) return &defaultAreas.front();
    const auto found = std::ranges::find(areas, name, &Area::name);
    return found != areas.end() ? &*found : nullptr;
}

void AreaManager::ApproachVolumes(float step) {
    const auto approach = [&](const Area& area, float level) {
        // Closes a share of the remaining gap, so volumes slow down near their goal, while the
        // multipliers in OnFrame move at a steady pace.
        if (area.audio) area.audio->volume = Stage::Lerp(area.audio->volume, level * volumeMultiplier, step);
    };
    for (const DefaultArea& area : defaultAreas) {
        // Here maxVolume is a ceiling, but for a named area it is a factor. At progress 0.5, with
        // maxVolume 0.8 and minVolume 0, a default gets 0.5 and a named area 0.4, before the
        // multipliers.
        const float weight = Stage::Clamp(area.progress, area.minVolume, area.maxVolume);
        approach(area, weight * defaultVolumeMultiplier * area.volumeMultiplier);
    }
    for (const Area& area : areas) approach(area, area.maxVolume * Stage::Clamp01(area.progress));
}

}  // namespace Wendrake
