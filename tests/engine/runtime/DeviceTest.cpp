/*
 * Checks how facts about the device are read, overridden and turned into an identifier. The
 * machine tests build a small Linux file tree under a temporary root and hand that root to
 * ReadMachine, so the expected values come from the written text. The other fact tests use
 * Device's static accessors while a HeadlessHarness is alive, and settings given to Configure last
 * no longer than that harness. IdentifierFrom is also called with plain strings before any harness
 * exists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime/Device.h"
#include "support/HeadlessHarness.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Directories come first because an ofstream does not create them. The stream is a temporary,
// closed when its statement ends, so a read right afterwards sees the whole text.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace

TEST(DeviceMachine, ReadsWhatLinuxTellsFromItsFiles) {
    support::TempDir root;
    Write(root.Path() / "sys/class/dmi/id/product_name", "ThinkPad X1\n");
    Write(root.Path() / "sys/class/dmi/id/sys_vendor", "LENOVO\n");
    Write(root.Path() / "proc/cpuinfo",
          "processor\t: 0\ncpu MHz\t\t: 1796.512\n\nprocessor\t: 1\ncpu MHz\t\t: 2400.000\n\n"
          "processor\t: 2\n\nprocessor\t: 3\n");
    Write(root.Path() / "proc/meminfo", "MemTotal:       16314512 kB\nMemFree:         1234 kB\n");
    Write(root.Path() / "etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");

    MachineFacts facts = Device::ReadMachine(root.Path());
    EXPECT_EQ(facts.model, "ThinkPad X1 (LENOVO)");
    // Each processor entry counts, including the two that give no speed.
    EXPECT_EQ(facts.processorCount, 4);
    // The first speed, 1796.512, loses its fraction; rounding would give 1797.
    EXPECT_EQ(facts.processorFrequency, 1796);
    // Kilobytes become whole megabytes: 16314512 / 1024 is about 15932.1, cut to 15932.
    EXPECT_EQ(facts.systemMemorySize, 15932);
    EXPECT_EQ(facts.machineId, "3d1219c7c4c5404aaa1f6d2a48adfda4");

    // The frequency limit of the processor wins over its current speed.
    Write(root.Path() / "sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3500000\n");
    // The limit is given in kHz, so 3500000 becomes 3500 MHz and replaces the 1796 read before.
    EXPECT_EQ(Device::ReadMachine(root.Path()).processorFrequency, 3500);
}

TEST(DeviceMachine, SaysNothingWhereTheFilesAreMissingOrDamaged) {
    support::TempDir root;
    // A value that is not a number must read as 0, just like an absent file.
    Write(root.Path() / "proc/meminfo", "MemTotal: lots\n");
    MachineFacts facts = Device::ReadMachine(root.Path());
    EXPECT_EQ(facts.model, "");
    EXPECT_EQ(facts.processorCount, 0);
    EXPECT_EQ(facts.processorFrequency, 0);
    EXPECT_EQ(facts.systemMemorySize, 0);
    EXPECT_EQ(facts.machineId, "");
}

TEST(Device, FactsComeFromSettingsWhenSetAndFromTheMachineOtherwise) {
    support::HeadlessHarness harness;
    EXPECT_GT(Device::ProcessorCount(), 0);
    EXPECT_GT(Device::SystemMemorySize(), 0);
    EXPECT_GT(Device::ProcessorFrequency(), 0);
    EXPECT_FALSE(Device::DeviceModel().empty());

    DeviceSettings settings;
    settings.processorCount = 2;
    settings.systemMemorySize = 1024;
    settings.deviceModel = "iPhone12,1";
    Device::Configure(settings);
    EXPECT_EQ(Device::ProcessorCount(), 2);
    EXPECT_EQ(Device::SystemMemorySize(), 1024);
    EXPECT_EQ(Device::DeviceModel(), "iPhone12,1");
}

TEST(Device, SettingsEndWithTheirRuntime) {
    int machine;
    {
        support::HeadlessHarness harness;
        machine = Device::ProcessorCount();
        DeviceSettings settings;
        // Adding 7 makes the setting differ from the machine's own count, so a setting that
        // survived into the next harness would show up.
        settings.processorCount = machine + 7;
        Device::Configure(settings);
    }
    support::HeadlessHarness next;
    EXPECT_EQ(Device::ProcessorCount(), machine);
}

TEST(Device, IdentifierIsStablePerMachineAndProductButNotTheMachineId) {
    std::string id = Device::IdentifierFrom("3d1219c7c4c5404aaa1f6d2a48adfda4", "reefpop");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id, Device::IdentifierFrom("3d1219c7c4c5404aaa1f6d2a48adfda4", "reefpop"));
    EXPECT_NE(id, "3d1219c7c4c5404aaa1f6d2a48adfda4");
    EXPECT_NE(id, Device::IdentifierFrom("3d1219c7c4c5404aaa1f6d2a48adfda4", "other"));
    // The two ids differ only in their last character, yet the results must differ.
    EXPECT_NE(id, Device::IdentifierFrom("3d1219c7c4c5404aaa1f6d2a48adfda5", "reefpop"));

    support::HeadlessHarness harness;
    EXPECT_EQ(Device::DeviceUniqueIdentifier().size(), 32u);
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), Device::DeviceUniqueIdentifier());
}
