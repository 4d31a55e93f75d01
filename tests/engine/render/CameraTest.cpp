/*
 * Checks that a camera's projections match the picture it draws, how several cameras share a
 * screen, which one is the main camera, and that drawing aids appear on request. The camera tests
 * start from the fixture's view of 10 pixels per unit. The last two tests build their own game or
 * runtime, because they need a scene without that camera or a different start option.
 */
#include "DrawingFixture.h"
#include "engine/render/Aids.h"
#include "engine/render/Graphics.h"

namespace Stage {
namespace {

using namespace Testing;

using CameraTest = DrawingFixture;

TEST_F(CameraTest, ProjectionsRaysAndThePictureAgree) {
    const Vec3 point(2, 1, 3);
    game.Load("[{name: Mark, position: [2, 1, 3], components: [SpriteRenderer: {sprite: Square, faceCamera: true}]}]");
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPosition({-1, 6, -6});
    camera.GetTransform().SetEulerAngles({30, 10, 0});

    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(Picture::Take().BoxOf(Colors::white).Center(), Near(Vec2(onScreen), 1));
        // The way back needs the depth that the viewport point carries in z, so the whole vector
        // is passed on.
        EXPECT_THAT(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), Near(point));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Measuring from the ray's own origin keeps this valid for both projections, wherever the
        // ray starts. It needs a direction of length one.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), Near(point));
    }
}

TEST_F(CameraTest, CamerasDrawOverEachOtherByDepthAndTheScreenMayChangeSize) {
    game.Load(R"(
      - {name: Top, position: [50, 0, -10], components: [Camera: {depth: 1, clearsPicture: false}]}
      - {name: Hidden, components: [Camera: {depth: -1, backgroundColor: [0, 1, 0]}]}
      - {name: Badge, position: [50, 0, 0], components: [SpriteRenderer: Square]})");
    Camera::Main()->backgroundColor = Colors::blue;
    // Hidden's green is cleared away by the main camera. Top, 50 units to the right, clears
    // nothing and adds Badge, 10 x 10 pixels of white, so 20000 - 100 stay blue.
    EXPECT_EQ(Picture::Take().Count(Colors::blue), 200 * 100 - 100);
    Screen::SetSize(100, 200);
    // The view stays 10 units high, so 200 pixels of height make 20 per unit, and the square is 20
    // wide around the centre (50, 100).
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Rect{40, 90, 20, 20}));
}

struct CameraSeeker : Component {
    // Looks during creation, while the tagged camera still stands further down in the scene's
    // list.
    void OnCreate() override { found = Camera::Main(); }
    Ref<Camera> found;
};

TEST(MainCameraTest, IsFoundFromEarlierInItsSceneAndOnlyWhileEnabled) {
    Game game;
    game.Register<CameraSeeker>();
    game.Load(R"(
      - {name: Seeker, components: [CameraSeeker: {}]}
      - {name: Untagged, components: [Camera: {}]}
      - {name: Main, tag: MainCamera, components: [Camera: {}]})");
    EXPECT_EQ(game.Find<CameraSeeker>().found->Name(), "Main");
    Camera::Main()->SetEnabled(false);
    // The untagged camera is still enabled but does not step in.
    EXPECT_FALSE(Camera::Main());
}

struct Marked : Component {
    void OnDrawAids(Aids& aids) override {
        aids.WireBox({}, {4, 2, 2}, Colors::red);
        aids.Sphere({5, 0, 0}, 1, Colors::green);
    }
};

TEST(AidsTest, AreDrawnWhenAskedFor) {
    const Files::TemporaryFolder folder;
    for (const bool aids : {false, true}) {
        // The option is fixed when the runtime starts, so each turn makes a new one. The folder is
        // declared outside the loop and outlives both.
        const Runtime runtime({.contentFolders = {folder.Path()}, .dataFolder = folder.Path(), .aids = aids}, {});
        Screen::SetSize(200, 100);
        const Ref<Object> camera = Object::Create("Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        camera->AddComponent<Marked>();

        const Picture picture = Picture::Take();
        // Four by two units are 40 x 20 pixels, and the lines add about one on each side. Without
        // aids the box is empty.
        EXPECT_THAT(picture.BoxOf(Colors::red).Size(), Near(aids ? Vec2(42, 22) : Vec2(), 1));
        // A radius of one unit is 10 pixels, and pi * 10 * 10 is about 314.
        EXPECT_NEAR(picture.Count(Colors::green), aids ? 314 : 0, 10);
    }
}

}  // namespace
}  // namespace Stage
