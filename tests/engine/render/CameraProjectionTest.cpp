/*
 * Checks the plain camera arithmetic without a runtime or a drawn frame. The tests build
 * projections from a centre, a rotation, half the visible height and a pixel rectangle, then send
 * points through the world, screen, viewport and target conversions. Results are held against
 * worked numbers or brought back through the inverse conversion.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraProjection.h"

using namespace engine;

namespace {
void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
}  // namespace

TEST(CameraProjection, PortraitScreenMapsCentreCornersAndScale) {
    CameraProjection camera({2.0f, 3.0f}, 0.0f, 5.0f, {0, 0, 1080, 1920});
    EXPECT_NEAR(camera.Aspect(), 0.5625f, 1e-6f);
    // Half height 5 means 10 units fill 1920 pixels, hence 192 per unit. Sideways, half the view
    // is 5 * 0.5625 = 2.8125 units.
    EXPECT_NEAR(camera.PixelsPerUnit(), 192.0f, 1e-4f);
    ExpectNear(camera.WorldToScreen({2.0f, 3.0f}), {540.0f, 960.0f});
    ExpectNear(camera.ScreenToWorld({0.0f, 0.0f}), {2.0f - 5.0f * 0.5625f, -2.0f});
    ExpectNear(camera.ViewportToWorld({1.0f, 1.0f}), {2.0f + 5.0f * 0.5625f, 8.0f});
    ExpectNear(camera.ScreenToViewport({270.0f, 1440.0f}), {0.25f, 0.75f});
}

TEST(CameraProjection, ConversionsRoundTripForAnyRectangleAndRotation) {
    const CameraProjection cameras[] = {
        {{0.0f, 0.0f}, 0.0f, 8.0f, {0, 0, 1080, 1920}},
        {{-4.5f, 12.0f}, 30.0f, 2.5f, {100, 200, 400, 300}},
    };
    const Vector2 points[] = {{0.0f, 0.0f}, {3.25f, -7.5f}, {-100.0f, 40.0f}};
    for (const CameraProjection& camera : cameras)
        for (Vector2 p : points) {
            ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(p)), p);
            ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(p)), p);
            ExpectNear(camera.ScreenToViewport(camera.ViewportToScreen(p)), p);
        }
}

TEST(CameraProjection, TargetMatrixAgreesWithScreenPointsFlippedVertically) {
    CameraProjection camera({1.0f, -2.0f}, 15.0f, 4.0f, {0, 0, 1080, 1920});
    Matrix2D toTarget = camera.WorldToTarget(1920.0f);
    for (Vector2 p : {Vector2{0.0f, 0.0f}, Vector2{2.0f, 1.5f}, Vector2{-3.0f, 4.0f}}) {
        Vector2 screen = camera.WorldToScreen(p);
        // Target rows count down from the top while screen y counts up, so screen y 1440 becomes
        // 1920 - 1440 = 480.
        ExpectNear(toTarget.MultiplyPoint(p), {screen.x, 1920.0f - screen.y}, 1e-2f);
    }
    Rect bounds = CameraProjection({0, 0}, 0.0f, 5.0f, {0, 0, 1000, 1000}).VisibleWorldBounds();
    EXPECT_NEAR(bounds.width, 10.0f, 1e-4f);
    EXPECT_NEAR(bounds.x, -5.0f, 1e-4f);
}
