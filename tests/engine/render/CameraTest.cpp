/*
 * Tests the camera component inside the headless runtime: which camera counts as the main one, how
 * its conversions follow its transform and the screen size, and how its size scales the drawn
 * picture. The fixture sets a 100 by 100 screen before each test, so a test that needs another
 * resolution sets it first. Only the last test draws a frame; the others query the camera
 * directly.
 */
#include "RenderFixture.h"

using namespace engine;
using rendertest::RenderFixture;

TEST_F(RenderFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& other = MakeCamera("Other", Color::Black(), "Untagged");
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetGameObject().SetActive(false);
    // The untagged camera is still enabled here, yet it never stands in as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    // The list takes in untagged cameras but leaves out the one whose object is inactive.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&other, &first}));
}

TEST_F(RenderFixture, ConversionsFollowTheTransformAndTheScreen) {
    Screen::SetResolution(1080, 1920, true);
    Camera& camera = MakeCamera("Camera");
    camera.GetTransform().SetPosition({3.0f, -4.0f, -10.0f});
    camera.SetOrthographicSize(8.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(camera.PixelWidth(), 1080);

    Vector3 centre = camera.ScreenToWorldPoint({540.0f, 960.0f, 10.0f});
    EXPECT_NEAR(centre.x, 3.0f, 1e-4f);
    EXPECT_NEAR(centre.y, -4.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);  // z is the distance in front of the camera
    // Depth 0 lies in the camera's own plane. The top edge is half the height above the centre: -4
    // + 8 = 4.
    Vector3 top = camera.ViewportToWorldPoint({0.5f, 1.0f, 0.0f});
    EXPECT_NEAR(top.y, 4.0f, 1e-4f);

    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.5f, 2.25f, 0.0f}, {-7.0f, 11.0f, 5.0f}};
    for (int rotation : {0, 90}) {
        camera.GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(rotation)});
        for (Vector3 p : points) {
            Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            // This holds only if the screen point carries its depth: world z 5 seen from z -10
            // travels as 15 and comes back as 5.
            EXPECT_NEAR(back.z, p.z, 1e-3f);
            Vector3 viewport = camera.ScreenToViewportPoint(camera.WorldToScreenPoint(p));
            Vector3 direct = camera.WorldToViewportPoint(p);
            EXPECT_NEAR(viewport.x, direct.x, 1e-5f);
            EXPECT_NEAR(viewport.y, direct.y, 1e-5f);
        }
    }
    // Turned a quarter to the left, the camera's right points up the world.
    Vector3 right = camera.ViewportToWorldPoint({1.0f, 0.5f, 0.0f});
    // The loop's last pass left the camera at 90 degrees. Half the width is 8 * 0.5625 = 4.5
    // units, now measured upwards, so y is -4 + 4.5 = 0.5.
    EXPECT_NEAR(right.x, 3.0f, 1e-3f);
    EXPECT_NEAR(right.y, -4.0f + 8.0f * camera.Aspect(), 1e-3f);
}

TEST_F(RenderFixture, OrthographicSizeSetsTheScale) {
    Camera& camera = MakeCamera("Camera");
    camera.SetOrthographicSize(2.5f);  // 20 pixels per unit on the 100-pixel screen
    MakeSquare("square", Color::Red(), 0.0f, 0.0f, 1.0f);
    Frame();
    // The square is 20 pixels wide around 50, covering columns 40 to 59.
    ExpectColor(ScreenPixel(59, 50), Color::Red());
    ExpectColor(ScreenPixel(61, 50), Color::Black());
    camera.SetOrthographicSize(0.0f);  // refused
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 2.5f);
}
