/*
 * Reads the settings of the whole game, or gives the defaults without a file, and refuses a wrong
 * count of layers.
 */
#include "engine/assets/GameSettings.h"

#include "engine/core/Type.h"

namespace Stage {

void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field("title", &GameSettings::title)
        .Field("scenes", &GameSettings::scenes)
        .Field("layers", &GameSettings::layers)
        .Field("sortingLayers", &GameSettings::sortingLayers);
}

GameSettings GameSettings::Load() {
    const std::optional<Node> file = Resources::ReadYaml("Game.yaml");
    if (!file) return {};
    GameSettings settings = Reader().Read<GameSettings>(*file);
    if (settings.layers.empty() || settings.layers.size() > Layer::limit) {
        // The default has one layer, so a wrong count means that the key was written and At finds
        // it.
        file->At("layers").Fail("there must be 1 to {} layers", Layer::limit);
    }
    return settings;
}

}  // namespace Stage
