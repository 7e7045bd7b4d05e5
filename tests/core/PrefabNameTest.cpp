/*
 * Checks the table of prefab kinds in all directions: member to number, member to name and name to
 * member. It then checks the holder, which offers lookup by name, search in a list and a report on
 * members that share a value. The holder's instance comes from a running harness, while its static
 * helpers are also called without one.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kinds/PrefabName.h"
#include "core/kinds/PrefabNameHolder.h"
#include "core/singleton/IReadyToUseExtention.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

TEST(PrefabName, MembersHaveTheirValuesGapsIncluded) {
    struct Row {
        PrefabName kind;
        int value;
        const char* name;
    };
    // These rows fix the numbers on both sides of gaps, so inserting a member that shifts later
    // values fails here. Names count letter by letter: Treasure2Goble is the real spelling, and a
    // corrected one would no longer be found.
    for (const Row& row :
         {Row{PrefabName::Non, 0, "Non"}, Row{PrefabName::BallRed, 5, "BallRed"},
          Row{PrefabName::FuguBlue2, 24, "FuguBlue2"}, Row{PrefabName::FuguRed, 26, "FuguRed"},
          Row{PrefabName::FuguRed2, 27, "FuguRed2"}, Row{PrefabName::BarrelBlue, 29, "BarrelBlue"},
          Row{PrefabName::Treasure2Goble, 65, "Treasure2Goble"},
          Row{PrefabName::Treasure3Goblet, 66, "Treasure3Goblet"},
          Row{PrefabName::DecorativeDropDownCheckerBig, 112, "DecorativeDropDownCheckerBig"},
          Row{PrefabName::OctopusSpinner, 116, "OctopusSpinner"}, Row{PrefabName::Bullet, 200, "Bullet"},
          Row{PrefabName::RocketThird, 203, "RocketThird"},
          Row{PrefabName::RocketExplosion, 300, "RocketExplosion"}}) {
        EXPECT_EQ(static_cast<int>(row.kind), row.value) << row.name;
        EXPECT_EQ(PrefabNameToString(row.kind), row.name);
        EXPECT_EQ(TryParsePrefabName(row.name), row.kind);
    }
}

TEST(PrefabName, HasOneHundredTwentyMembersWithDistinctValuesAndNames) {
    // Sets drop duplicates, so a size of 120 in both, equal to the table's, proves that no value
    // or name occurs twice.
    std::set<int> values;
    std::set<std::string_view> names;
    for (const PrefabNameEntry& entry : PrefabNameEntries()) {
        values.insert(static_cast<int>(entry.value));
        names.insert(entry.name);
        EXPECT_EQ(TryParsePrefabName(entry.name), entry.value) << entry.name;
    }
    EXPECT_EQ(PrefabNameEntries().size(), 120u);
    EXPECT_EQ(values.size(), 120u);
    EXPECT_EQ(names.size(), 120u);
    for (int gap : {25, 28, 117, 199, 204, 299}) EXPECT_EQ(values.count(gap), 0u) << gap;
    EXPECT_EQ(TryParsePrefabName("Treasure2Goblet"), std::nullopt);
    // Parsing is case-sensitive; a failed parse gives an empty optional, not the Non member.
    EXPECT_EQ(TryParsePrefabName("ballred"), std::nullopt);
    // A number in a gap has no name and is printed as digits.
    EXPECT_EQ(PrefabNameToString(static_cast<PrefabName>(25)), "25");
}

TEST(PrefabNameHolder, TurnsMemberNamesIntoKindsOnceCreated) {
    support::HeadlessHarness harness;
    PrefabNameHolder* holder = PrefabNameHolder::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(IReadyToUseExtention::IsReadyToUse(*holder));
    EXPECT_EQ(holder->GetPrefabNameFromString("Treasure2Goble"), PrefabName::Treasure2Goble);
    EXPECT_EQ(static_cast<int>(holder->GetPrefabNameFromString("Treasure2Goble")), 65);
    // Unlike TryParsePrefabName, the holder throws on an unknown name.
    EXPECT_THROW(holder->GetPrefabNameFromString("Treasure2Goblet"), std::out_of_range);
    EXPECT_EQ(PrefabNameHolder::GetPrefabNameDictionary().size(), 120u);
}

TEST(PrefabNameHolder, FindsTheIndexOfAKind) {
    const std::vector<PrefabName> names{PrefabName::Stone, PrefabName::Wood, PrefabName::Stone};
    // Stone stands at 0 and 2, and the first match wins; a kind not in the list gives -1.
    EXPECT_EQ(PrefabNameHolder::GetEnumId(names, PrefabName::Stone), 0);
    EXPECT_EQ(PrefabNameHolder::GetEnumId(names, PrefabName::Wood), 1);
    EXPECT_EQ(PrefabNameHolder::GetEnumId(names, PrefabName::Chest), -1);
}

TEST(PrefabNameHolder, IntegrityCheckIsSilentForTheKindsAndNamesSharedValuesOtherwise) {
    support::LogCapture log;
    PrefabNameHolder::CheckEnumIntegrity();
    EXPECT_TRUE(log.Entries().empty());

    // A and B share 1, D and E share 200. The report names each shared value once, with its first
    // member, so B and E are missing from it, as is C, whose value is its own.
    const std::vector<PrefabNameEntry> shared{{"A", PrefabName::BallBlue},
                                              {"B", PrefabName::BallBlue},
                                              {"C", PrefabName::Chest},
                                              {"D", PrefabName::Bullet},
                                              {"E", PrefabName::Bullet}};
    const std::string dashes(60, '-');
    EXPECT_EQ(PrefabNameHolder::DescribeSharedValues(shared),
              dashes + "\n Enum PrefabName contains elements with same values. \n Check those elements: " +
                  "\n A = 1\t\n D = 200\t\n" + dashes);
}

}  // namespace
