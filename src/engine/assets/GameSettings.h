#pragma once

#include <string>
#include <vector>

namespace Stage {

template <class T>
class Type;

// What "Game.yaml", at the top of the content folder, says of the whole game.
struct GameSettings {
    static void Describe(Type<GameSettings>& type);
    // The defaults when there is no such file. Throws `ContentError`.
    static GameSettings Load();

    std::string title;
    std::vector<std::string> scenes;  // each is "Scenes/<name>.yaml"
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> sortingLayers{"Default"};  // back to front
};

}  // namespace Stage
