#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What a machine tells about itself; empty or 0 where it says nothing.
struct MachineFacts {
    std::string model;
    int processorCount = 0;
    int processorFrequency = 0;  // MHz
    int systemMemorySize = 0;    // MB
    std::string machineId;
};

// Facts forced over the machine's (from settings or a test); unset fields keep the machine's.
struct DeviceSettings {
    std::optional<std::string> deviceModel;
    std::optional<int> processorCount;
    std::optional<int> processorFrequency;
    std::optional<int> systemMemorySize;
    std::optional<std::string> deviceUniqueIdentifier;
};

// The device the game runs on. Each fact comes from the settings when set, else from what Linux tells
// (DMI, /proc, /sys), else from a plain default.
class Device {
public:
    static std::string DeviceModel();
    static int ProcessorCount();
    // Highest processor frequency in MHz.
    static int ProcessorFrequency();
    // Installed memory in MB.
    static int SystemMemorySize();
    // Stable for this machine and product, and not the machine id itself (which other programs can read).
    // Where the machine has no id, a random one is made and kept in the data folder.
    static std::string DeviceUniqueIdentifier();

    // Replaces the forced facts of the current runtime.
    static void Configure(const DeviceSettings& settings);

    // Reads the facts below a root folder ("/" for this machine; tests pass a folder of fixture files).
    static MachineFacts ReadMachine(const std::filesystem::path& root);
    // The identifier made from a machine id for a product: 32 hex digits.
    static std::string IdentifierFrom(const std::string& machineId, const std::string& productName);
};

}  // namespace engine
