/*
 * Holds the one table that ties each kind's text to its enum value, and answers lookups in both
 * directions by scanning it. The table is constant and checked while compiling, so there is
 * nothing to initialise at run time and no order of calls to respect. Printing a kind goes through
 * the value-to-text lookup, and PrefabNameHolder builds its own map from the same rows.
 */
#include "core/kinds/PrefabName.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace {

// Each row repeats the member's spelling exactly, so the text that parses is "Treasure2Goble",
// without a final t, although its neighbour is "Treasure3Goblet". A new enum member needs a row
// here and a larger array size. Without the row it still compiles, but the kind prints as a number
// and its name does not parse. The size of 120 is the values 0 to 116 without 25 and 28, which
// makes 115, plus 200 to 203 and 300.
constexpr std::array<PrefabNameEntry, 120> kEntries{{
    {"Non", PrefabName::Non},
    {"BallBlue", PrefabName::BallBlue},
    {"BallGreen", PrefabName::BallGreen},
    {"BallOrange", PrefabName::BallOrange},
    {"BallPurple", PrefabName::BallPurple},
    {"BallRed", PrefabName::BallRed},
    {"Tigress", PrefabName::Tigress},
    {"Tigress2", PrefabName::Tigress2},
    {"Tigress3", PrefabName::Tigress3},
    {"BallChainBlue", PrefabName::BallChainBlue},
    {"BallChainGreen", PrefabName::BallChainGreen},
    {"BallChainOrange", PrefabName::BallChainOrange},
    {"BallChainPurple", PrefabName::BallChainPurple},
    {"BallChainRed", PrefabName::BallChainRed},
    {"BottleBlue", PrefabName::BottleBlue},
    {"BottleGreen", PrefabName::BottleGreen},
    {"BottleOrange", PrefabName::BottleOrange},
    {"BottlePurple", PrefabName::BottlePurple},
    {"BottleRed", PrefabName::BottleRed},
    {"Chest", PrefabName::Chest},
    {"Flower", PrefabName::Flower},
    {"Flower2", PrefabName::Flower2},
    {"Flower3", PrefabName::Flower3},
    {"FuguBlue", PrefabName::FuguBlue},
    {"FuguBlue2", PrefabName::FuguBlue2},
    {"FuguRed", PrefabName::FuguRed},
    {"FuguRed2", PrefabName::FuguRed2},
    {"BarrelBlue", PrefabName::BarrelBlue},
    {"BarrelGreen", PrefabName::BarrelGreen},
    {"BarrelOrange", PrefabName::BarrelOrange},
    {"BarrelPurple", PrefabName::BarrelPurple},
    {"BarrelRed", PrefabName::BarrelRed},
    {"Starfish", PrefabName::Starfish},
    {"IceBallBlue", PrefabName::IceBallBlue},
    {"IceBallBlue2", PrefabName::IceBallBlue2},
    {"IceBallBlue3", PrefabName::IceBallBlue3},
    {"IceBallGreen", PrefabName::IceBallGreen},
    {"IceBallGreen2", PrefabName::IceBallGreen2},
    {"IceBallGreen3", PrefabName::IceBallGreen3},
    {"IceBallOrange", PrefabName::IceBallOrange},
    {"IceBallOrange2", PrefabName::IceBallOrange2},
    {"IceBallOrange3", PrefabName::IceBallOrange3},
    {"IceBallPurple", PrefabName::IceBallPurple},
    {"IceBallPurple2", PrefabName::IceBallPurple2},
    {"IceBallPurple3", PrefabName::IceBallPurple3},
    {"IceBallRed", PrefabName::IceBallRed},
    {"IceBallRed2", PrefabName::IceBallRed2},
    {"IceBallRed3", PrefabName::IceBallRed3},
    {"PearlShell", PrefabName::PearlShell},
    {"PearlShell2", PrefabName::PearlShell2},
    {"PearlShell3", PrefabName::PearlShell3},
    {"Pearl", PrefabName::Pearl},
    {"SnailShell", PrefabName::SnailShell},
    {"Stone", PrefabName::Stone},
    {"Stone2", PrefabName::Stone2},
    {"Stone3", PrefabName::Stone3},
    {"Treasure", PrefabName::Treasure},
    {"Treasure2Comb", PrefabName::Treasure2Comb},
    {"Treasure3Comb", PrefabName::Treasure3Comb},
    {"Comb", PrefabName::Comb},
    {"Treasure2Crown", PrefabName::Treasure2Crown},
    {"Treasure3Crown", PrefabName::Treasure3Crown},
    {"Crown", PrefabName::Crown},
    {"Treasure2Goble", PrefabName::Treasure2Goble},
    {"Treasure3Goblet", PrefabName::Treasure3Goblet},
    {"Goblet", PrefabName::Goblet},
    {"Wood", PrefabName::Wood},
    {"Wood2", PrefabName::Wood2},
    {"Wood3", PrefabName::Wood3},
    {"Wood4", PrefabName::Wood4},
    {"PetPenguin", PrefabName::PetPenguin},
    {"BoosterRow", PrefabName::BoosterRow},
    {"BoosterRow2", PrefabName::BoosterRow2},
    {"BoosterRow3", PrefabName::BoosterRow3},
    {"BoosterCross", PrefabName::BoosterCross},
    {"BoosterCross2", PrefabName::BoosterCross2},
    {"BoosterCross3", PrefabName::BoosterCross3},
    {"BoosterMine", PrefabName::BoosterMine},
    {"BoosterMine2", PrefabName::BoosterMine2},
    {"BoosterMine3", PrefabName::BoosterMine3},
    {"DropDownChecker", PrefabName::DropDownChecker},
    {"AnchorHawser", PrefabName::AnchorHawser},
    {"GoalIcon", PrefabName::GoalIcon},
    {"DecorativeBallGreen", PrefabName::DecorativeBallGreen},
    {"DecorativeBallRed", PrefabName::DecorativeBallRed},
    {"DecorativeBallViolet", PrefabName::DecorativeBallViolet},
    {"DecorativeBuoy", PrefabName::DecorativeBuoy},
    {"DecorativeCoin", PrefabName::DecorativeCoin},
    {"DecorativeDonuts", PrefabName::DecorativeDonuts},
    {"DecorativeGasWinner", PrefabName::DecorativeGasWinner},
    {"DecorativeGrass1", PrefabName::DecorativeGrass1},
    {"DecorativeGrass2", PrefabName::DecorativeGrass2},
    {"DecorativeHat", PrefabName::DecorativeHat},
    {"DecorativeHole1", PrefabName::DecorativeHole1},
    {"DecorativeHole2", PrefabName::DecorativeHole2},
    {"DecorativeHole3", PrefabName::DecorativeHole3},
    {"DecorativeHole4", PrefabName::DecorativeHole4},
    {"DecorativeHole5", PrefabName::DecorativeHole5},
    {"DecorativePenguinStatue", PrefabName::DecorativePenguinStatue},
    {"DecorativeStone1", PrefabName::DecorativeStone1},
    {"DecorativeStone2", PrefabName::DecorativeStone2},
    {"DecorativeStone3", PrefabName::DecorativeStone3},
    {"DecorativeStone4", PrefabName::DecorativeStone4},
    {"DecorativeStone5", PrefabName::DecorativeStone5},
    {"DecorativeStone6", PrefabName::DecorativeStone6},
    {"DecorativeStone7", PrefabName::DecorativeStone7},
    {"DecorativeStone8", PrefabName::DecorativeStone8},
    {"DecorativeStone9", PrefabName::DecorativeStone9},
    {"DecorativeWinder", PrefabName::DecorativeWinder},
    {"DecorativeDropDownCheckerSmall", PrefabName::DecorativeDropDownCheckerSmall},
    {"DecorativeDropDownCheckerBig", PrefabName::DecorativeDropDownCheckerBig},
    {"GoalIconChest", PrefabName::GoalIconChest},
    {"GoalIconPenguin", PrefabName::GoalIconPenguin},
    {"PetBuoy", PrefabName::PetBuoy},
    {"OctopusSpinner", PrefabName::OctopusSpinner},
    {"Bullet", PrefabName::Bullet},
    {"RocketFirst", PrefabName::RocketFirst},
    {"RocketSecond", PrefabName::RocketSecond},
    {"RocketThird", PrefabName::RocketThird},
    {"RocketExplosion", PrefabName::RocketExplosion},
}};

// Compares each pair of rows once, 120 * 119 / 2 = 7140 comparisons, all done by the compiler. It
// also catches a size that is too large: the rows left over are zero-filled, so their value is 0,
// which equals Non, and the check fails. Too many rows for the size do not compile at all.
constexpr bool ValuesAreDistinct() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        // Starting after i keeps a row from being compared with itself, which would always match.
        for (std::size_t j = i + 1; j < kEntries.size(); ++j) {
            if (kEntries[i].value == kEntries[j].value) return false;
        }
    }
    return true;
}
// Lookup by value returns the first matching row, so if two members shared a value, the later one
// would print under the earlier one's name. Only values are compared here, not the texts.
static_assert(ValuesAreDistinct(), "every PrefabName member has a value of its own");

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and copies
// nothing. A row's index is not its kind's value: they agree up to 24, but row 25 is FuguRed,
// whose value is 26, because 25 belongs to no member.
std::span<const PrefabNameEntry> PrefabNameEntries() {
    return kEntries;
}

// Scans the table from the top until a row has this value. PrefabName::Pearl gives "Pearl".
std::string PrefabNameToString(PrefabName kind) {
    const auto* entry = std::find_if(kEntries.begin(), kEntries.end(),
                                     [kind](const PrefabNameEntry& e) { return e.value == kind; });
    // An enum variable can hold a number that no member has, for instance after a cast from an
    // integer. Such a value prints as that number, so 25 gives "25" and the call still succeeds.
    // That text does not parse back, since TryParsePrefabName accepts member names only.
    if (entry == kEntries.end()) return std::to_string(static_cast<std::int32_t>(kind));
    return std::string(entry->name);
}

// The comparison is exact, with no trimming and no folding of case: "BallBlue" gives the kind with
// value 1, while "ballblue" gives none.
std::optional<PrefabName> TryParsePrefabName(std::string_view name) {
    const auto* entry = std::find_if(kEntries.begin(), kEntries.end(),
                                     [name](const PrefabNameEntry& e) { return e.name == name; });
    // An empty optional keeps an unknown text apart from the text "Non", which is a real member
    // with the value 0.
    if (entry == kEntries.end()) return std::nullopt;
    return entry->value;
}

// A scoped enum does not convert to an integer by itself, so without this operator streaming a
// kind would not compile. Log's templates for values with a text form rely on such an operator
// too.
std::ostream& operator<<(std::ostream& out, PrefabName kind) {
    return out << PrefabNameToString(kind);
}
