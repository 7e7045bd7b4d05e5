/*
 * Builds small element trees, runs a frame so that layout settles, and compares the resulting
 * rectangles with edges worked out by hand. Vertical lists, horizontal rows, canvas scaling and
 * safe-area fitting are covered in turn. A change to an item, the screen or the safe area is
 * followed by another frame before anything is read. The numbers assume the fixture's 200 x 100
 * screen, except where a test sets its own resolution.
 */
#include "UIFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SafeAreaFitter.h"

using namespace engine;

namespace {

class Layout : public uitest::UIFixture {};

}  // namespace

TEST_F(Layout, AListStacksItsItemsFromTheTopAndGrowsWithThem) {
    Canvas& canvas = MakeCanvas("Canvas");
    ListDef def;
    // Anchored along the canvas's top edge with the pivot on that edge, so the list takes the full
    // width and grows downwards.
    def.placement = {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}};
    def.spacing = 5.0f;
    def.padding = {10, 10, 10, 10};
    def.fitContent = true;
    LayoutGroup& list = UIBuilder::CreateList(canvas.GetTransform(), def);
    std::vector<RectTransform*> items;
    for (float height : {20.0f, 30.0f, 40.0f})
        items.push_back(
            &UIBuilder::CreateElement(list.GetTransform(), "Item", Placement::At({}, {50, height})));
    RectTransform& ignored =
        UIBuilder::CreateElement(list.GetTransform(), "Ignored", Placement::At({}, {7, 7}));
    ignored.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Frame();
    // Items 20 + 30 + 40, two gaps of 5 and padding of 10 at top and bottom make 120. The ignored
    // element adds neither its height nor a gap.
    EXPECT_NEAR(RectTransform::Of(list.GetGameObject()).Size().y, 120.0f, 1e-3f);
    // From the screen top at 100, padding puts the first item at 90 to 70. A gap of 5 gives 65 to
    // 35, then 30 to -10, past the bottom of the screen. The requested width of 50 gives way to
    // 200 less the padding, hence x 10 to 190.
    const Rect expected[] = {Rect::MinMax(10, 70, 190, 90), Rect::MinMax(10, 35, 190, 65),
                             Rect::MinMax(10, -10, 190, 30)};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Rect r = WorldRect(*items[i]);
        EXPECT_NEAR(r.XMin(), expected[i].XMin(), 1e-3f);
        EXPECT_NEAR(r.YMin(), expected[i].YMin(), 1e-3f);
        EXPECT_NEAR(r.XMax(), expected[i].XMax(), 1e-3f);
        EXPECT_NEAR(r.YMax(), expected[i].YMax(), 1e-3f);
    }
    // An item that is switched off gives its place up.
    items[0]->GetGameObject().SetActive(false);
    Frame();
    EXPECT_NEAR(WorldRect(*items[1]).YMax(), 90.0f, 1e-3f);
    EXPECT_EQ(ignored.Size(), (Vector2{7, 7}));
}

TEST_F(Layout, ARowGivesPreferredWidthsAndTheRestToFlexibleItems) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& row = UIBuilder::CreateElement(canvas.GetTransform(), "Row",
                                                  Placement::At({0, 0}, {200, 40}, {0, 0}, {0, 0}));
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Forced expansion is off, so the spare width is governed by the flexible values alone.
    group.SetChildForceExpandWidth(false);
    struct Item {
        float preferred, flexible, x, width;
    };
    // Preferred widths use 50 + 30 = 80 of the row's 200. The remaining 120 goes to the only item
    // with a flexible share, which starts at x 80.
    const Item layout[] = {{50, 0, 0, 50}, {30, 0, 50, 30}, {0, 1, 80, 120}};
    std::vector<RectTransform*> items;
    for (const Item& item : layout) {
        RectTransform& rect = UIBuilder::CreateElement(row.GetTransform(), "Cell", {});
        auto& element = rect.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(item.preferred);
        element.SetFlexibleWidth(item.flexible);
        items.push_back(&rect);
    }
    Frame();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Rect r = WorldRect(*items[i]);
        EXPECT_NEAR(r.XMin(), layout[i].x, 1e-3f);
        EXPECT_NEAR(r.width, layout[i].width, 1e-3f);
        // No cell asks for a height: the group stretches them over the row's 40.
        EXPECT_NEAR(r.height, 40.0f, 1e-3f);
    }
}

TEST_F(Layout, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // On the square screen the width ratio is 1080/1080 = 1 and the height ratio 1080/1920 =
    // 0.5625. Halfway between them is the geometric mean, sqrt(1 x 0.5625) = 0.75, not the average
    // 0.78125. Expand takes the smaller ratio and Shrink the larger. At half size both ratios are
    // 0.5, so the match value has no effect.
    const Case cases[] = {
        {"half size", 540, 960, Mode::MatchWidthOrHeight, 0.3f, 0.5f},
        {"square, width", 1080, 1080, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"square, height", 1080, 1080, Mode::MatchWidthOrHeight, 1.0f, 0.5625f},
        {"square, halfway", 1080, 1080, Mode::MatchWidthOrHeight, 0.5f, 0.75f},
        {"square, expand", 1080, 1080, Mode::Expand, 0.0f, 0.5625f},
        {"square, shrink", 1080, 1080, Mode::Shrink, 0.0f, 1.0f},
    };
    CanvasDef def;
    def.referenceResolution = {1080, 1920};
    Canvas& canvas = UIBuilder::CreateCanvas(harness.Runtime().Scenes().ActiveScene(), def);
    auto& scaler = *canvas.GetGameObject().GetComponent<CanvasScaler>();
    // One canvas serves all cases, so each sets resolution, mode and match again and inherits
    // nothing from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height, true);
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        Frame();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        Vector2 size = RectTransform::Of(canvas.GetGameObject()).Size();
        // The canvas is measured in scaled units: 1080 pixels at 0.5625 become 1920 units.
        EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.scale, 0.01f);
        EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.scale, 0.01f);
    }
}

TEST_F(Layout, ASafeAreaFitterKeepsItsPanelOnTheSafeArea) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = UIBuilder::CreateElement(canvas.GetTransform(), "Safe", Placement::Stretch());
    panel.GetGameObject().AddComponent<SafeAreaFitter>();
    // Set after the fitter was added, so the fitter has to pick the change up during the frame.
    Screen::SetSafeArea({20, 10, 160, 80});
    Frame();
    // The area is position and size, while anchors are fractions of the screen: 20/200 and 10/100
    // give 0.1, (20 + 160)/200 and (10 + 80)/100 give 0.9.
    EXPECT_EQ(SafeAreaFitter::SafeAreaAnchors(), (SafeAreaFitter::Anchors{{0.1f, 0.1f}, {0.9f, 0.9f}}));
    Rect r = WorldRect(panel);
    EXPECT_NEAR(r.XMin(), 20.0f, 1e-3f);
    EXPECT_NEAR(r.YMin(), 10.0f, 1e-3f);
    EXPECT_NEAR(r.XMax(), 180.0f, 1e-3f);
    EXPECT_NEAR(r.YMax(), 90.0f, 1e-3f);
}
