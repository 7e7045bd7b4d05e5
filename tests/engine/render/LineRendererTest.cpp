#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {
LineRenderer& MakeLine(std::vector<Vector3> points, float width) {
    auto& line = CreateGameObject("Line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    return line;
}
}  // namespace

TEST_F(RenderFixture, LineCoversItsWidthAndBlendsItsColours) {
    MakeCamera("Camera");
    auto& line = MakeLine({{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 1.0f);  // 10 pixels wide, 80 long
    line.SetStartColor(Color::Red());
    line.SetEndColor(Color::Blue());
    Frame();
    Color left = ScreenPixel(11, 50), right = ScreenPixel(88, 50), middle = ScreenPixel(50, 50);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_NEAR(middle.r, 0.5f, 0.05f);
    EXPECT_NEAR(middle.b, 0.5f, 0.05f);
    ExpectColor(ScreenPixel(50, 53), middle);
    ExpectColor(ScreenPixel(50, 57), Color::Black());
    ExpectColor(ScreenPixel(5, 50), Color::Black());
}

TEST_F(RenderFixture, LineCornersJoinAndLocalLinesFollowTheirObject) {
    MakeCamera("Camera");
    // An L: the corner is filled, with no notch, where the two strokes meet.
    MakeLine({{-3.0f, 3.0f, 0.0f}, {-3.0f, -3.0f, 0.0f}, {3.0f, -3.0f, 0.0f}}, 1.0f);
    auto& local = MakeLine({{0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}}, 0.6f);
    local.SetUseWorldSpace(false);
    local.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    Frame();
    ExpectColor(ScreenPixel(16, 16), Color::White());  // outer corner of the join
    ExpectColor(ScreenPixel(20, 20), Color::White());
    ExpectColor(ScreenPixel(80, 80), Color::White());  // the local line, moved to x = 3
    ExpectColor(ScreenPixel(50, 80), Color::Black());
}

TEST_F(RenderFixture, TiledTextureRepeatsAlongTheLine) {
    MakeCamera("Camera");
    auto stripes = std::make_shared<Texture>(4, 1);
    for (int x = 0; x < 4; ++x) stripes->SetPixel(x, 0, x < 2 ? Color::Red() : Color::Green());
    auto& line = MakeLine({{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 1.0f);
    line.GetMaterial().SetMainTexture(stripes);
    line.SetTextureMode(LineTextureMode::Tile);
    Frame();
    // One repeat per unit (10 pixels): red in the first half of each unit, green in the second.
    for (int unit = 0; unit < 8; ++unit) {
        int x = 10 + unit * 10;
        EXPECT_GT(ScreenPixel(x + 2, 50).r, 0.6f) << "unit " << unit;
        EXPECT_GT(ScreenPixel(x + 7, 50).g, 0.6f) << "unit " << unit;
    }
}
