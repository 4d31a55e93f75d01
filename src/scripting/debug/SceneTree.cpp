/*
 * Copies the hierarchy of the loaded scenes into nodes of its own and draws these as foldable
 * rows. The structure is fixed at construction, so objects added or moved under another parent
 * later do not show up until a new tree is made. Names, positions, component texts and active
 * states are read from the objects on each draw.
 */
#include "scripting/debug/SceneTree.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Gui.h"
#include "toolkit/utilities/MathsExtentions.h"

namespace Wendrake {
namespace {

constexpr float indentSpace = 15;  // pixels
constexpr float sceneGap = 30;

// Empty for components that are neither a state machine nor a navigation agent.
std::string LiveDetail(const Stage::Component& component) {
    if (const auto* machine = dynamic_cast<const Stage::StateMachine*>(&component))
        return fmt::format("[State = ({})]", machine->ActiveStateName());
    if (const auto* agent = dynamic_cast<const Stage::NavAgent*>(&component))
        return fmt::format("[Mask = {}]", agent->areaMask);
    return {};
}

}  // namespace

SceneTree::SceneInfoObjectDisplay::SceneInfoObjectDisplay(Stage::Object& object) : m_object(&object) {
    // Each child node builds its own children in turn, so the whole branch is captured at once,
    // folded or not.
    for (const Stage::Transform* child : object.GetTransform().Children()) m_children.emplace_back(child->GetObject());
}

void SceneTree::SceneInfoObjectDisplay::Draw(Stage::Gui& gui, int depth) {
    // The reference is tested before anything reads the object. Its children's rows go with it.
    if (!m_object) return;
    const std::string label = Label();
    // Shows the object's own switch: one that is on under a parent that is off still appears
    // white.
    const Stage::Color color = m_object->IsActiveSelf() ? Stage::Colors::white : Stage::Colors::grey;
    const auto pressedWith = gui.Row(label, {static_cast<float>(depth) * indentSpace, color, label});
    if (pressedWith == Stage::PointerButton::Right) {
        m_object->SetActive(!m_object->IsActiveSelf());
    } else if (pressedWith) {
        // Any button but the right one folds.
        m_showChildren = !m_showChildren;
    }
    if (!m_showChildren) return;
    // Each level adds 15 pixels, so a grandchild of a root is indented by 30.
    for (SceneInfoObjectDisplay& child : m_children) child.Draw(gui, depth + 1);
}

// Expects a live object, which Draw has checked. The position is relative to the parent, and the
// fold mark is left out for objects without children.
std::string SceneTree::SceneInfoObjectDisplay::Label() const {
    const char* foldMark = m_showChildren ? "▼" : "►";
    const auto coordinate = [this](int axis) {
        return MathsExtentions::Truncate(m_object->GetTransform().LocalPosition()[axis], 1);
    };
    return fmt::format("{}{} _ p({}, {}, {}){}", m_children.empty() ? "" : foldMark, m_object->Name(), coordinate(0),
                       coordinate(1), coordinate(2), ComponentText());
}

std::string SceneTree::SceneInfoObjectDisplay::ComponentText() const {
    std::string text = " _ Compo : ";
    for (const auto& component : m_object->Components()) {
        text += component->Description()->Name();
        if (component != m_object->Components().back()) text += "//";
        text += LiveDetail(*component);
    }
    return text;
}

SceneTree::SceneTree() {
    for (const Stage::Ref<Stage::Scene>& scene : Stage::Scenes::Loaded()) {
        // This reference holds only until the next scene is added, since the vector may then move
        // its elements.
        SceneInfoSceneDisplay& display = m_scenes.emplace_back(SceneInfoSceneDisplay{scene->Name()});
        for (const Stage::Transform* root : scene->Roots()) display.roots.emplace_back(root->GetObject());
    }
}

void SceneTree::Draw(Stage::Gui& gui) {
    for (SceneInfoSceneDisplay& scene : m_scenes) {
        gui.Label("<b>" + scene.sceneName + "</b>");
        for (SceneInfoObjectDisplay& root : scene.roots) root.Draw(gui, 0);
        gui.Space(sceneGap);
    }
}

}  // namespace Wendrake
