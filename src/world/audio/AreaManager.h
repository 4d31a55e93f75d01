#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Stage {
class AudioSource;
}

namespace Wendrake {

class AreaMarker;

// Mixes ambience loops by where the player stands: a default one, which gives way to a named one near its markers.
// It only sets volumes, so the sources must be playing.
class AreaManager : public Stage::Component {
public:
    struct Area {
        static void Describe(Stage::Type<Area>& type);

        std::string name = "AreaName";
        Stage::Ref<Stage::AudioSource> audio;
        float maxVolume = 1;
        float progress = 0;  // this frame's weight
    };

    struct DefaultArea : Area {
        static void Describe(Stage::Type<DefaultArea>& type);

        float minVolume = 0;
        float volumeMultiplier = 0;  // its side of the cross-fade between defaults
        float targetVolumeMultiplier = 0;
    };

    static void Describe(Stage::Type<AreaManager>& type);

    void FadeOut() { targetVolumeMultiplier = 0; }
    void FadeIn() { targetVolumeMultiplier = 1; }
    void SetDefaultArea(int newDefaultIndex) { currentDefault = newDefaultIndex; }

    Stage::Ref<Stage::Transform> trackingTarget;
    std::vector<DefaultArea> defaultAreas;
    int currentDefault = 0;
    float defaultVolumeMultiplier = 1;
    float volumeMultiplier = 1;
    float targetVolumeMultiplier = 1;
    float fadeTime = 3;  // seconds; the pace of every fade
    std::vector<Area> areas;
    std::vector<Stage::Ref<AreaMarker>> areaMarkers;
    bool onlyDefault = false;
    bool showEvents = false;
    Stage::SceneEvent OnFullDefault;
    Stage::SceneEvent OnEnterArea;

private:
    void OnCreate() override;
    void OnFrame() override;

    void SwitchDefault();
    void Weigh();
    // Answers whether the marker raised its area.
    bool WeighMarker(const AreaMarker& marker);
    Area* FindArea(std::string_view name);
    void ApproachVolumes(float step);

    int m_previousCurrentDefault = 0;
    bool m_wasFullFefault = true;
};

}  // namespace Wendrake
