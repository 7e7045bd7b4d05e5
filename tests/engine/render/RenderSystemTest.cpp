#include <SDL_image.h>

#include "RenderFixture.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/SortingLayers.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// Restores the engine's table of sorting layers when a test has changed it.
struct LayerTable {
    explicit LayerTable(std::vector<std::string> names) { SortingLayers::SetLayers(std::move(names)); }
    ~LayerTable() { SortingLayers::Reset(); }
};

const Color Red = Color::Red(), Green = Color::Green(), Blue = Color::Blue(), White = Color::White();

}  // namespace

TEST_F(RenderFixture, DrawOrderIsSortingLayerThenOrderThenCreation) {
    LayerTable layers({"Background", "Default", "GameObjects", "UI"});
    MakeCamera("Camera");
    struct Square {
        const char* name;
        Color color;
        const char* layer;
        int order;
    };
    // Listed in creation order; each pair overlaps at the centre, the expected winner is drawn last.
    const Square squares[] = {
        {"ui", Red, "UI", -100},  // highest layer wins despite its low order
        {"game", Green, "GameObjects", 50},
        {"back", Blue, "Background", 999},
    };
    for (const Square& s : squares) {
        auto& r = MakeSquare(s.name, s.color);
        r.SetSortingLayerName(s.layer);
        r.SetSortingOrder(s.order);
    }
    // Same layer and order: the later one is drawn over the earlier.
    MakeSquare("first", Green, 3.0f, 0.0f).SetSortingOrder(1);
    MakeSquare("second", Blue, 3.0f, 0.0f).SetSortingOrder(1);
    // A higher order on the same layer wins over creation.
    MakeSquare("higher", Red, -3.0f, 0.0f).SetSortingOrder(2);
    MakeSquare("lower", White, -3.0f, 0.0f).SetSortingOrder(1);
    Frame();
    ExpectColor(ScreenPixel(50, 50), Red);
    ExpectColor(ScreenPixel(80, 50), Blue);
    ExpectColor(ScreenPixel(20, 50), Red);
    ExpectColor(ScreenPixel(50, 90), Color::Black());  // background
}

TEST_F(RenderFixture, UnknownSortingLayerDrawsOnDefaultWithOneWarning) {
    support::LogCapture log;
    MakeCamera("Camera");
    auto& a = MakeSquare("a", Red);
    a.SetSortingLayerName("NoSuchLayer");
    auto& b = MakeSquare("b", Green);
    b.SetSortingLayerName("UI");
    Frame();
    Frame();
    ExpectColor(ScreenPixel(50, 50), Green);
    EXPECT_EQ(log.CountContaining("NoSuchLayer"), 1);
    EXPECT_EQ(a.SortingLayerIndex(), SortingLayers::IndexOf("Default"));
}

TEST_F(RenderFixture, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    MakeCamera("Camera");
    auto& disabled = MakeSquare("disabled", Red, -3.0f);
    disabled.SetEnabled(false);
    auto& inactive = MakeSquare("inactive", Red, 0.0f);
    inactive.GetGameObject().SetActive(false);
    auto& destroyed = MakeSquare("destroyed", Red, 3.0f);
    Destroy(destroyed.GetGameObject());  // still there until the end of this frame, but no longer drawn
    Frame();
    for (int x : {20, 50, 80}) ExpectColor(ScreenPixel(x, 50), Color::Black());
    disabled.SetEnabled(true);
    Frame();
    ExpectColor(ScreenPixel(20, 50), Red);
}

TEST_F(RenderFixture, CamerasDrawByDepthInTheirRectWithTheirMaskAndBackground) {
    Camera& main = MakeCamera("Main", Blue);
    Camera& inset = MakeCamera("Inset", Green, "Untagged");
    inset.SetDepth(main.Depth() + 1.0f);
    inset.SetViewportRect({0.5f, 0.5f, 0.5f, 0.5f});  // the upper-right quarter, 5 pixels per unit
    inset.SetCullingMask(~(1u << 5));
    MakeSquare("seen by main", Red, -2.5f, -2.5f, 1.0f).GetGameObject().SetLayer(5);
    MakeSquare("hidden from inset", Red, 2.5f, 2.5f, 1.0f).GetGameObject().SetLayer(5);
    Frame();
    ExpectColor(ScreenPixel(10, 90), Blue);
    ExpectColor(ScreenPixel(25, 25), Red);
    ExpectColor(ScreenPixel(87, 87), Green);
    // The inset draws over the main camera's picture of the square at (75, 75).
    ExpectColor(ScreenPixel(75, 75), Green);

    inset.SetCullingMask(~0u);
    Frame();
    ExpectColor(ScreenPixel(87, 87), Red);    // 2.5 units right and up of the inset's centre (75, 75)
    ExpectColor(ScreenPixel(83, 87), Green);  // the square is 5 pixels wide there
    EXPECT_EQ(Camera::Main(), &main);
}

TEST_F(RenderFixture, ScreenDrawersComeAfterTheWorldInTheirOrder) {
    struct Filler : ScreenSpaceDrawer {
        Filler(Color c, int order) : color(c), drawOrder{0, order} {}
        Color color;
        DrawOrder drawOrder;
        DrawOrder ScreenDrawOrder() const override { return drawOrder; }
        void DrawScreen(RenderTarget& target) override { target.FillRect({0, 0, 50, 100}, color); }
    };
    MakeCamera("Camera");
    auto& square = MakeSquare("square", Red);
    square.SetSortingLayerName("UI");
    square.SetSortingOrder(1000);
    Filler top(Green, 5), bottom(Blue, 1);
    render.AddScreenDrawer(top);
    render.AddScreenDrawer(bottom);
    Frame();
    ExpectColor(ScreenPixel(45, 50), Green);
    ExpectColor(ScreenPixel(55, 50), Red);
    render.RemoveScreenDrawer(top);
    Frame();
    ExpectColor(ScreenPixel(45, 50), Blue);
    render.RemoveScreenDrawer(bottom);
}

TEST_F(RenderFixture, MaterialTintsItsRendererAndStaysSharedUntilChanged) {
    MakeCamera("Camera");
    auto shared = std::make_shared<Material>();
    auto& a = MakeSquare("a", White, -3.0f);
    auto& b = MakeSquare("b", White, 3.0f);
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    shared->SetColor(Green);
    a.GetMaterial().SetColor(Red);  // a gets its own copy; b keeps the shared one
    Frame();
    ExpectColor(ScreenPixel(20, 50), Red);
    ExpectColor(ScreenPixel(80, 50), Green);
    EXPECT_EQ(b.SharedMaterial(), shared);
}

TEST_F(RenderFixture, WithoutCamerasTheFrameIsBlack) {
    MakeSquare("square", Red);
    Frame();
    ExpectColor(ScreenPixel(50, 50), Color::Black());
}

TEST(RenderScreenshot, IsAPngOfTheScreenSize) {
    support::HeadlessHarness harness;
    support::TempDir dir;
    support::LogCapture log;
    auto& render = harness.Runtime().GetOrAddSystem<RenderSystem>();
    // The "none" backend draws nothing, so there is nothing to save.
    harness.RunFrames(1);
    EXPECT_FALSE(render.SaveScreenshot(dir.Path() / "none.png"));
    EXPECT_TRUE(log.Contains("no frame has been drawn"));

    render.SetBackend(std::make_unique<OffscreenBackend>());
    CreateGameObject("Camera").AddComponent<Camera>();
    harness.RunFrames(1);
    auto path = dir.Path() / "shot.png";
    ASSERT_TRUE(render.SaveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    EXPECT_FALSE(render.SaveScreenshot(dir.Path() / "missing" / "dir" / "shot.png"));
}
