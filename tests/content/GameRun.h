#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/progress/EvilPlayerProgressContainer.h"
#include "engine/io/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "support/HeadlessHarness.h"

namespace contenttest {

// A returning player's progress: the terms accepted, full lives and this highest level.
EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel);

// The game as the program runs it, headless: the scenes registered and the splash scene loaded. A progress
// file, when given, is written into the fresh data folder first.
class GameRun {
public:
    explicit GameRun(const std::optional<EvilPlayerProgressContainer>& progress = std::nullopt,
                     engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions());

    // Copies the shipped data folder into `into`, with the level file of that number replaced by `level`
    // (a fixture level), and returns it, to serve as a run's resources.
    static std::filesystem::path ShippedDataWithLevel(const std::filesystem::path& into, int number,
                                                      const engine::JsonDocument& level);
    // The shipped level file of that number.
    static engine::JsonDocument ShippedLevel(int number);

    // Loads the splash scene (after a direct level launch was requested, when wanted) and runs the frames of
    // start-up: the splash, the load of "Main" and the storage driver's first frame.
    void Start();
    void RunSeconds(double seconds) { harness.RunSeconds(seconds); }

    // Whether the object of that name exists and is active in the hierarchy.
    static bool IsShown(const std::string& objectName);
    // The object of that name, active or not; fails the test when there is none.
    static engine::GameObject& Object(const std::string& objectName);
    // The plain balls on the field, in the registry's order.
    static std::vector<engine::GameObject*> FieldBalls();
    // A plain ball on the field that touches another of its colour, so that a tap on it pops a group; null
    // when there is none.
    static engine::GameObject* BallInAGroup();
    // Presses the button on the object of that name.
    static void Press(const std::string& buttonName);
    // A real tap (press, then release a frame later) in screen pixels at the middle of the element of that
    // name, as a player's finger would land on it.
    void Tap(const std::string& elementName);
    // The same on the element itself.
    void Tap(const engine::GameObject& element);
    // The object of that name under `parent`, active or not; fails the test when there is none.
    static engine::GameObject& Child(const engine::GameObject& parent, const std::string& objectName);
    // When the page that shows a level's new objects is open, taps its OK as a person does; true then.
    static bool TapOkOnNewObjectsPage();

    support::HeadlessHarness harness;
};

}  // namespace contenttest
