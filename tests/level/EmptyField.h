#pragma once

namespace level_test {

class FieldRun;

// Launches a two-stage level without balls of its own in place 5 of the bank, with the shipped score table
// and the storage ready, and runs it until it stands: a field for tests that place their own objects.
void LaunchEmptyField(FieldRun& run);

}  // namespace level_test
