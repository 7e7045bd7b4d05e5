#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The kind of every object that can stand on the playing field: the key of the pool and registry, of spawn
// and replacement requests, of goals and scores. The values have gaps on purpose (25, 28, 117-199, 204-299
// belong to no member); texts name a kind by its member name exactly, spelling included.
enum class PrefabName : std::int32_t {
    Non = 0,
    BallBlue = 1,
    BallGreen = 2,
    BallOrange = 3,
    BallPurple = 4,
    BallRed = 5,
    Tigress = 6,
    Tigress2 = 7,
    Tigress3 = 8,
    BallChainBlue = 9,
    BallChainGreen = 10,
    BallChainOrange = 11,
    BallChainPurple = 12,
    BallChainRed = 13,
    BottleBlue = 14,
    BottleGreen = 15,
    BottleOrange = 16,
    BottlePurple = 17,
    BottleRed = 18,
    Chest = 19,
    Flower = 20,
    Flower2 = 21,
    Flower3 = 22,
    FuguBlue = 23,
    FuguBlue2 = 24,
    FuguRed = 26,
    FuguRed2 = 27,
    BarrelBlue = 29,
    BarrelGreen = 30,
    BarrelOrange = 31,
    BarrelPurple = 32,
    BarrelRed = 33,
    Starfish = 34,
    IceBallBlue = 35,
    IceBallBlue2 = 36,
    IceBallBlue3 = 37,
    IceBallGreen = 38,
    IceBallGreen2 = 39,
    IceBallGreen3 = 40,
    IceBallOrange = 41,
    IceBallOrange2 = 42,
    IceBallOrange3 = 43,
    IceBallPurple = 44,
    IceBallPurple2 = 45,
    IceBallPurple3 = 46,
    IceBallRed = 47,
    IceBallRed2 = 48,
    IceBallRed3 = 49,
    PearlShell = 50,
    PearlShell2 = 51,
    PearlShell3 = 52,
    Pearl = 53,
    SnailShell = 54,
    Stone = 55,
    Stone2 = 56,
    Stone3 = 57,
    Treasure = 58,
    Treasure2Comb = 59,
    Treasure3Comb = 60,
    Comb = 61,
    Treasure2Crown = 62,
    Treasure3Crown = 63,
    Crown = 64,
    Treasure2Goble = 65,
    Treasure3Goblet = 66,
    Goblet = 67,
    Wood = 68,
    Wood2 = 69,
    Wood3 = 70,
    Wood4 = 71,
    PetPenguin = 72,
    BoosterRow = 73,
    BoosterRow2 = 74,
    BoosterRow3 = 75,
    BoosterCross = 76,
    BoosterCross2 = 77,
    BoosterCross3 = 78,
    BoosterMine = 79,
    BoosterMine2 = 80,
    BoosterMine3 = 81,
    DropDownChecker = 82,
    AnchorHawser = 83,
    GoalIcon = 84,
    DecorativeBallGreen = 85,
    DecorativeBallRed = 86,
    DecorativeBallViolet = 87,
    DecorativeBuoy = 88,
    DecorativeCoin = 89,
    DecorativeDonuts = 90,
    DecorativeGasWinner = 91,
    DecorativeGrass1 = 92,
    DecorativeGrass2 = 93,
    DecorativeHat = 94,
    DecorativeHole1 = 95,
    DecorativeHole2 = 96,
    DecorativeHole3 = 97,
    DecorativeHole4 = 98,
    DecorativeHole5 = 99,
    DecorativePenguinStatue = 100,
    DecorativeStone1 = 101,
    DecorativeStone2 = 102,
    DecorativeStone3 = 103,
    DecorativeStone4 = 104,
    DecorativeStone5 = 105,
    DecorativeStone6 = 106,
    DecorativeStone7 = 107,
    DecorativeStone8 = 108,
    DecorativeStone9 = 109,
    DecorativeWinder = 110,
    DecorativeDropDownCheckerSmall = 111,
    DecorativeDropDownCheckerBig = 112,
    GoalIconChest = 113,
    GoalIconPenguin = 114,
    PetBuoy = 115,
    OctopusSpinner = 116,
    Bullet = 200,
    RocketFirst = 201,
    RocketSecond = 202,
    RocketThird = 203,
    RocketExplosion = 300,
};

struct PrefabNameEntry {
    std::string_view name;
    PrefabName value;
};

// Every member, in declaration order.
std::span<const PrefabNameEntry> PrefabNameEntries();
// The member name; a value that no member has reads as its number.
std::string PrefabNameToString(PrefabName kind);

// The five plain colours that fall as new balls and replace popped ones.
constexpr bool IsPlainBallColour(PrefabName kind) {
    return kind >= PrefabName::BallBlue && kind <= PrefabName::BallRed;
}
// The member of that exact name, none for any other text.
std::optional<PrefabName> TryParsePrefabName(std::string_view name);

std::ostream& operator<<(std::ostream& out, PrefabName kind);
