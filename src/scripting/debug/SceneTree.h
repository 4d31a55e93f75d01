#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Stage {
class Gui;
class Object;
}  // namespace Stage

namespace Wendrake {

// The loaded scenes' hierarchy as it was when this was made, in rows that show each object as it is now.
// Pressing a row folds or unfolds it; the right button switches its object on or off.
class SceneTree {
public:
    class SceneInfoObjectDisplay {
    public:
        explicit SceneInfoObjectDisplay(Stage::Object& object);

        // One whose object was destroyed draws nothing.
        void Draw(Stage::Gui& gui, int depth);
        std::string Label() const;

    private:
        std::string ComponentText() const;

        Stage::Ref<Stage::Object> m_object;
        std::vector<SceneInfoObjectDisplay> m_children;
        bool m_showChildren = false;
    };

    SceneTree();

    void Draw(Stage::Gui& gui);

private:
    struct SceneInfoSceneDisplay {
        std::string sceneName;
        std::vector<SceneInfoObjectDisplay> roots;
    };

    std::vector<SceneInfoSceneDisplay> m_scenes;
};

}  // namespace Wendrake
