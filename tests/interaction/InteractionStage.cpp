/*
 * Builds the small scene in which interaction tests play, and reads and taps its buttons. Open
 * loads the services first, then the camera, ground and player together with the test's own
 * objects. The other methods work on that scene and need Open to have run; those dealing with
 * buttons let the animation time pass before they go over the visible labels.
 */
#include "interaction/InteractionStage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/panels/InteractionButton.h"
#include "world/text/Language.h"

namespace Testing {
namespace {

constexpr float buttonAnimationTime = 0.5f;

std::vector<Stage::Ref<Stage::Text>> VisibleLabels() {
    std::vector<Stage::Ref<Stage::Text>> labels;
    for (const auto& button : Stage::FindComponents<Wendrake::InteractionButton>()) {
        if (button->IsVisible()) labels.push_back(button->text());
    }
    return labels;
}

}  // namespace

void InteractionStage::Open(std::string_view objects, bool lantern) {
    Wendrake::Language::SetLanguage("English");
    game.Load(R"(
        - template: Persistent/Texts
        - template: Persistent/Emotions
        - template: Persistent/SceneController
        - template: Persistent/Sound
        - template: Persistent/Messages
        - template: Persistent/Interactions)",
              "Services");

    const std::size_t firstDash = objects.find('-');
    // The column of the first dash, so that the added entries line up with the caller's list, as
    // YAML demands. A newline at 0 and a dash at 9 give 8. Without a newline, npos wraps round and
    // the dash's own index comes out.
    const std::string indent(firstDash == objects.npos ? 0 : firstDash - objects.rfind('\n', firstDash) - 1, ' ');
    // From 20 up and 34.64 back, a tilt of 30 degrees aims the camera at the origin, as 20 / 34.64
    // is tan 30.
    game.Load(
        fmt::format("\n{0}- {{tag: MainCamera, position: [0, 20, -34.64], rotation: [30, 0, 0], "
                    "components: [Camera: {{orthographicSize: 6.5}}]}}\n"
                    "{0}- template: Story/Ground\n"
                    "{0}- {{template: Story/Player, with: {{lantern: {1}}}}}\n{2}",
                    indent, lantern, objects));
    game.Step(2);
}

void InteractionStage::Act(std::string_view interactable) const {
    game.Find<Wendrake::Interactable>(interactable).Interact(Pell());
}

std::vector<std::string> InteractionStage::Labels() {
    game.Run(buttonAnimationTime);
    std::vector<std::string> labels;
    for (const auto& label : VisibleLabels()) labels.push_back(label->Content());
    return labels;
}

void InteractionStage::TapButton(std::string_view label) {
    game.Run(buttonAnimationTime);
    for (const auto& text : VisibleLabels()) {
        if (text->Content() == label) return hand.Tap(text->GetObject());
    }
    // This ends only TapButton; the calling test goes on.
    FAIL() << "No button reads " << label;
}

void InteractionStage::TapGround(const Stage::Vec3& point) {
    hand.Tap(Stage::Vec2(Stage::Camera::Main()->WorldToScreenPoint(point)));
}

}  // namespace Testing
