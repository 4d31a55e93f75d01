/*
 * Moves a player about in front of a pitched orthographic camera and checks where the camera aims,
 * how large its view is, what ground it sees and how attached objects move with it. The fixture
 * builds one scene with the rig, its followers and a few landmarks, and the tests change modes or
 * positions and step the game until the camera has caught up. A separate test follows a brightness
 * setting from a slider to a camera and through a restart.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "world/camera/GameCamera.h"
#include "world/camera/SaturationLevels.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;

class GameCameraTest : public testing::Test {
protected:
    GameCameraTest() {
        game.Load(R"(
          - {name: Sky, components: [CameraAttachment]}
          - {name: Rig, tag: MainCamera, rotation: [30, 0, 0], components: [Camera, GameCamera: {reachTargetOnStart: true}]}
          - {name: Hills, components: [CameraParallax: 0.25]}
          - {name: Second, components: [Camera: {orthographicSize: 1}, CameraFollow]}
          - {name: Player, tag: Player}
          - {name: Tower, position: [20, 0, 0], scale: 3}
          - {name: Kite, position: [0, 5, 0]})");
        // The first step lets the camera reach its target before a test measures anything.
        game.Step();
        camera = &game.Find<GameCamera>();
    }

    Stage::Ref<Stage::Transform> At(std::string_view path) { return &game.Find(path).GetTransform(); }

    Testing::Game game;
    Stage::Ref<GameCamera> camera;
};

// The player jumps ten units along x in each round, the second starting where the first ended.
// deltaMovement is negative while the camera moves towards larger x, so a positive value in any
// frame would mean it had passed the goal and come back. The lower bound keeps a single frame from
// jumping.
TEST_F(GameCameraTest, EasesAfterThePlayerWithoutOvershootingInEitherSmoothing) {
    for (const bool plain : {true, false}) {
        camera->useOldCameraSmoothing = plain;
        const Vec3 goal = At("Player")->Position() + Vec3(10, 0, 0);
        At("Player")->SetPosition(goal);
        for (int frame = 0; frame < 400; ++frame) {
            game.Step();
            ASSERT_LE(camera->deltaMovement().x, 0);
            ASSERT_GT(camera->deltaMovement().x, -0.25f);
        }
        // The one that gathers speed also lets it go, and rests a little short.
        EXPECT_THAT(camera->GetRawTargetPosition(), Near(goal, plain ? 0.02f : 0.32f));
    }
}

TEST_F(GameCameraTest, EachModeAimsWhereItShould) {
    using Mode = GameCamera::Mode;
    const struct {
        Mode mode;
        GameCamera::Parameters parameters;
        float x;
    } cases[] = {{Mode::Fix, {}, 0},
                 {Mode::FollowPoint, {At("Tower")}, 20},
                 {Mode::Immobile, {}, 20},
                 {Mode::Middle, {At("Player"), At("Tower")}, 14},
                 {Mode::FollowPlayer, {}, 10}};
    for (const auto& [mode, parameters, x] : cases) {
        camera->SetMode(mode, parameters);
        At("Player")->SetPosition(At("Player")->Position() + Vec3(2, 0, 0));
        camera->ReachTarget();
        game.Step();
        EXPECT_THAT(camera->GetRawTargetPosition(), Near(Vec3(x, 0, 0))) << Stage::EnumeratorName(mode);
    }
}

TEST_F(GameCameraTest, AModeChangeIsWrittenToTheConsoleAndTheLog) {
    game.Load("[{name: Console, components: [Text, {UIDebug: {text: /Console}}]}]", "Console");
    camera->SetMode(GameCamera::Mode::Immobile, {});
    game.Step();
    EXPECT_EQ(game.Find<Stage::Text>().Content(), "Set camera mode to Immobile  (GameCameraTarget)");
    EXPECT_THAT(game.TakeInfos(), testing::Contains("Set camera mode to Immobile  (GameCameraTarget)"));
}

TEST_F(GameCameraTest, EachSizeModeFramesWhatItShouldAndASecondCameraKeepsUp) {
    using Mode = GameCamera::SizeMode;
    // After the objects come the margin, the smallest size and the largest size.
    const auto keeping = [](GameCamera::Transforms seen) { return GameCamera::Parameters{seen, 2.f, 3.f, 11.f}; };
    const struct {
        Mode mode;
        GameCamera::Parameters parameters;
        // The camera is pitched by 30 degrees, so the kite's height of 5 appears as 5 * cos 30,
        // about 4.33, and the margin of 2 makes 6.33. Adding the distant tower would need more
        // than the maximum and gives 11, while no objects at all give the minimum of 3.
        // ScaleManual takes its size from the tower's scale.
        float size;
    } cases[] = {{Mode::Manual, {8.f}, 8},
                 {Mode::ScaleManual, {At("Tower")}, 3},
                 {Mode::KeepObjectsVisible, keeping({At("Kite")}), 2 + 5 * std::sqrt(3.f) / 2},
                 {Mode::KeepObjectsVisible, keeping({At("Kite"), At("Tower")}), 11},
                 {Mode::KeepObjectsVisible, keeping({}), 3}};
    for (const auto& [mode, parameters, size] : cases) {
        camera->SetSizeMode(mode, parameters);
        game.Run(5);
        EXPECT_NEAR(camera->orthographicSize(), size, 0.01f);
        EXPECT_NEAR(game.Find<Stage::Camera>("Second").orthographicSize, size, 0.01f);
    }
}

// Looking down at 30 degrees stretches the view along the ground to twice its height, which is why
// a point 9.9 away in z is still seen. The point at 9.5 in x is just outside until a margin of 1
// is allowed.
TEST_F(GameCameraTest, KnowsTheGroundInView) {
    EXPECT_TRUE(camera->SeePoint({8.8f, 0, 9.9f}, 0));
    EXPECT_FALSE(camera->SeePoint({9.5f, 0, 0}, 0));
    EXPECT_TRUE(camera->SeePoint({9.5f, 0, 0}, 1));
    // Negative sizes extend the rectangle back from 12 to 8, where its corner is in view. The same
    // start with positive sizes runs from 12 to 16 and stays outside.
    EXPECT_TRUE(camera->SeeRect({12, 12, -4, -4}));
    EXPECT_FALSE(camera->SeeRect({12, 12, 4, 4}));
    EXPECT_TRUE(camera->SeeRect({-1, 1}, {1, 1}, {1, -1}, {-1, -1}));
    EXPECT_FALSE(camera->SeeRect({19, 1}, {21, 1}, {21, -1}, {19, -1}));
}

// The sky keeps all of the camera's motion and moves 8. The parallax of 0.25 takes a quarter away,
// so the hills move 6.
TEST_F(GameCameraTest, AttachmentsKeepAllOrPartOfItsMotion) {
    const Vec3 sky = At("Sky")->Position(), hills = At("Hills")->Position();
    EXPECT_THAT(At("Sky")->LocalPosition(), Near(Vec3(0, 0, 999), 0.01f));
    At("Player")->SetPosition({8, 0, 0});
    game.Run(8);
    EXPECT_NEAR(At("Sky")->Position().x - sky.x, 8, 0.05f);
    EXPECT_NEAR(At("Hills")->Position().x - hills.x, 6, 0.05f);
}

// The slider's object and the camera each have their own CameraSetGamaLocal, and only the camera's
// refers to the levels, so the value has to pass from one to the other. Negative values raise the
// lower input bound and positive ones lower the upper bound. The restart and reload show that both
// the levels and the slider's position come from what was stored.
TEST(BrightnessTest, ASliderReachesEveryCameraAndTheNextRun) {
    Testing::Game game;
    constexpr std::string_view scene = R"(
      - {name: Camera, components: [Camera, SaturationLevels, CameraSetGamaLocal: {saturationLevels: .}]}
      - name: Option
        components:
          - Slider: {minValue: -1, onValueChanged: {call: CameraSetGamaLocal.SetGama}}
          - CameraSetGamaLocal: {slider: .})";
    const auto inputRange = [&] {
        const SaturationLevels& levels = game.Find<SaturationLevels>();
        return std::pair(levels.minInput, levels.maxInput);
    };
    game.Load(scene);
    game.Find<Stage::Slider>().SetValue(-0.5f);
    game.Step();
    EXPECT_EQ(inputRange(), std::pair(127.f, 255.f));

    game.Find<Stage::Slider>().SetValue(0.5f);
    game.Restart();
    game.Load(scene);
    EXPECT_EQ(inputRange(), std::pair(0.f, 127.5f));
    EXPECT_EQ(game.Find<Stage::Slider>().Value(), 0.5f);
}

}  // namespace
}  // namespace Wendrake
