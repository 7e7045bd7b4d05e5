#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/startup/DirectLevelLaunch.h"
#include "content/screens/NewKindsPage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using contenttest::GameRun;

// The kinds that the icons page of a shipped level shows, with the pictures it put on its two icons.
struct Page {
    std::vector<PrefabName> kinds;
    bool leftShown;
    bool rightShown;
};

Page OpenPageOf(int level) {
    GameRun run;
    DirectLevelLaunch::Request(level);
    run.Start();
    run.RunSeconds(3.0);
    EXPECT_TRUE(GameRun::IsShown("Layout Tutorial With Icons")) << "level " << level;
    auto shows = [](const char* icon) {
        const engine::GameObject& object = GameRun::Object(icon);
        return object.ActiveInHierarchy() && object.GetTransform().Find("Kind Picture") != nullptr;
    };
    return {content::NewKindsPage::KindsNewOnLevel(level), shows("Left Icon"), shows("Right Icon")};
}

TEST(NewKindsPage, ShowsTheKindsThatTheLevelBringsFirst) {
    const Page four = OpenPageOf(4);
    EXPECT_EQ(four.kinds, std::vector<PrefabName>{PrefabName::BallPurple});
    EXPECT_TRUE(four.leftShown);
    EXPECT_FALSE(four.rightShown);

    const Page eight = OpenPageOf(8);
    EXPECT_EQ(eight.kinds, (std::vector<PrefabName>{PrefabName::PearlShell3, PrefabName::Treasure3Crown}));
    EXPECT_TRUE(eight.leftShown);
    EXPECT_TRUE(eight.rightShown);
}

}  // namespace
