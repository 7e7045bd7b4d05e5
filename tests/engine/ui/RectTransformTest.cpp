#include "UIFixture.h"
#include "engine/scene/Transform.h"

using namespace engine;
namespace {

class RectLayout : public uitest::UIFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.XMin(), expected.XMin(), 1e-3f);
    EXPECT_NEAR(actual.YMin(), expected.YMin(), 1e-3f);
    EXPECT_NEAR(actual.XMax(), expected.XMax(), 1e-3f);
    EXPECT_NEAR(actual.YMax(), expected.YMax(), 1e-3f);
}

}  // namespace

TEST_F(RectLayout, AnchorsAndOffsetsResolveAgainstTheScreenAtEverySize) {
    Canvas& canvas = MakeCanvas("Canvas");
    // A band across the middle half, inset 10 sideways and 5 vertically.
    RectTransform& band = UIBuilder::CreateElement(canvas.GetTransform(), "Band", {});
    band.SetAnchors({0.25f, 0.0f}, {0.75f, 1.0f});
    band.SetOffsetMin({10.0f, 5.0f});
    band.SetOffsetMax({-10.0f, -5.0f});
    // A badge hanging from the top-right corner.
    RectTransform& badge = UIBuilder::CreateElement(
        canvas.GetTransform(), "Badge", Placement::At({-10.0f, -10.0f}, {50.0f, 20.0f}, {1, 1}, {1, 1}));
    // Centred inside the band, half its width.
    RectTransform& inner = UIBuilder::CreateElement(band.GetTransform(), "Inner", {});
    inner.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    inner.SetSizeDelta({0.0f, 10.0f});

    struct Case {
        int width, height;
        Rect band, badge, inner;
    };
    const Case cases[] = {
        {200, 100, Rect::MinMax(60, 5, 140, 95), Rect::MinMax(140, 70, 190, 90),
         Rect::MinMax(80, 45, 120, 55)},
        {400, 300, Rect::MinMax(110, 5, 290, 295), Rect::MinMax(340, 270, 390, 290),
         Rect::MinMax(155, 145, 245, 155)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height, true);
        Frame();
        ExpectRect(WorldRect(band), c.band);
        ExpectRect(WorldRect(badge), c.badge);
        ExpectRect(WorldRect(inner), c.inner);
    }
    EXPECT_EQ(band.OffsetMin(), (Vector2{10.0f, 5.0f}));
    EXPECT_EQ(band.OffsetMax(), (Vector2{-10.0f, -5.0f}));
}

TEST_F(RectLayout, OffsetsSizeAndAnchoredPositionDescribeTheSameRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = UIBuilder::CreateElement(canvas.GetTransform(), "Element", {});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    rect.SetPivot({0.25f, 1.0f});
    rect.SetOffsetMin({20.0f, 10.0f});
    rect.SetOffsetMax({-40.0f, 0.0f});
    // Parent 200 x 100: the anchors span 200 x 50, the offsets take 60 and 10 off.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{-60.0f, -10.0f}));
    EXPECT_EQ(rect.Size(), (Vector2{140.0f, 40.0f}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{20.0f + 0.25f * -60.0f, 0.0f}));
    ExpectRect(WorldRect(rect), Rect::MinMax(20, 10, 160, 50));
    // Changing the size with the anchors kept moves the edges about the pivot.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    ExpectRect(WorldRect(rect), Rect::MinMax(30, 10, 130, 50));
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5.0f, 30.0f);
    ExpectRect(WorldRect(rect), Rect::MinMax(30, 65, 130, 95));
}

TEST_F(RectLayout, ResizingAParentMovesItsChildrenAtOnce) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& parent =
        UIBuilder::CreateElement(canvas.GetTransform(), "Parent", Placement::At({}, {100, 50}));
    RectTransform& child =
        UIBuilder::CreateElement(parent.GetTransform(), "Child", Placement::At({}, {10, 10}, {1, 1}, {1, 1}));
    ExpectRect(WorldRect(child), Rect::MinMax(140, 65, 150, 75));
    parent.SetSizeDelta({160.0f, 80.0f});
    // No frame in between: the child's transform already follows its anchor.
    EXPECT_NEAR(child.GetTransform().Position().x, 180.0f, 1e-3f);
    EXPECT_NEAR(child.GetTransform().Position().y, 90.0f, 1e-3f);
}

TEST_F(RectLayout, ALocalPositionSetFromOutsideBecomesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& parent =
        UIBuilder::CreateElement(canvas.GetTransform(), "Parent", Placement::At({}, {100, 50}));
    RectTransform& rect =
        UIBuilder::CreateElement(parent.GetTransform(), "Moved", Placement::At({}, {10, 10}, {0, 0}));
    // A tween moves the transform itself.
    rect.GetTransform().SetLocalPosition({-20.0f, 5.0f, 0.0f});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{30.0f, 30.0f}));
    // The anchored position is then kept when the parent resizes.
    parent.SetSizeDelta({200.0f, 50.0f});
    EXPECT_NEAR(rect.GetTransform().LocalPosition().x, -70.0f, 1e-3f);
}

TEST_F(RectLayout, ReparentingKeepsTheScreenPositionOrTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = UIBuilder::CreateElement(canvas.GetTransform(), "Left",
                                                   Placement::At({0, 0}, {50, 50}, {0, 0}, {0, 0}));
    RectTransform& right = UIBuilder::CreateElement(canvas.GetTransform(), "Right",
                                                    Placement::At({100, 0}, {50, 50}, {0, 0}, {0, 0}));
    RectTransform& item = UIBuilder::CreateElement(left.GetTransform(), "Item",
                                                   Placement::At({5, 5}, {10, 10}, {0, 0}, {0, 0}));
    // Keeping the world position: the item stays where it was on screen.
    item.GetTransform().SetParent(&right.GetTransform(), true);
    ExpectRect(WorldRect(item), Rect::MinMax(5, 5, 15, 15));
    EXPECT_EQ(item.AnchoredPosition(), (Vector2{-95.0f, 5.0f}));
    // Not keeping it: the item keeps its place relative to its new parent's anchors.
    item.SetAnchoredPosition({5.0f, 5.0f});
    item.GetTransform().SetParent(&left.GetTransform(), false);
    ExpectRect(WorldRect(item), Rect::MinMax(5, 5, 15, 15));
}
