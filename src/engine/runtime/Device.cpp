/*
 * Answers hardware questions by combining three layers, looked up in order on each call.
 * PlatformState holds the forced values, so Configure takes effect at once. ThisMachine keeps one
 * ReadMachine result for the whole process, so the system files are parsed a single time. Empty or
 * zero facts fall through to SDL, a constant or, for the identifier, a random value that
 * StoredRandomIdentifier keeps.
 */
#include "engine/runtime/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/PlatformState.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr int DefaultFrequency = 2000;
constexpr const char* DefaultModel = "Linux PC";

// The reverse search's base() points just past the last kept character. NUL counts as blank
// because device-tree strings end with one. Text that is all blank is emptied by the first erase,
// which leaves the second an empty range.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\0';
    };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// A file that cannot be opened reads as empty text, which callers treat as a fact not given. It
// streams to the end because /proc files report a size of 0.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// stod skips leading blanks and ignores what follows the digits, so " 2048 kB" gives 2048. It
// throws on text without a number or out of range, and both become nullopt.
std::optional<double> Number(const std::string& text) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        return used > 0 ? std::optional<double>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The number after the colon on the first line that starts with key.
std::optional<double> FieldValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The key is only a prefix, so padding between it and the colon does not matter. The first
        // matching line decides, even if its value does not parse.
        auto colon = line.find(':');
        if (line.rfind(key, 0) == 0 && colon != std::string::npos) return Number(line.substr(colon + 1));
    }
    return std::nullopt;
}

// Gives 0 when cpuinfo is missing or lists no such lines, which sends ProcessorCount to SDL.
int CountProcessors(const std::string& cpuinfo) {
    int count = 0;
    std::istringstream lines(cpuinfo);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("processor", 0) == 0 && line.find(':') != std::string::npos) ++count;
    return count;
}

// Each step can be undone (xor with a right shift, multiplication by an odd number), so different
// inputs never give the same output.
uint64_t Mix(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

const MachineFacts& ThisMachine() {
    // Filled on the first call; later changes to the files are not seen until the process
    // restarts.
    static const MachineFacts facts = Device::ReadMachine("/");
    return facts;
}

// A random identifier kept in the data folder, for machines without an id.
std::string StoredRandomIdentifier() {
    // Used only without a runtime, when there is no data folder: the identifier then lasts as long
    // as the process.
    static std::string processWide;
    std::filesystem::path file;
    if (Runtime::Current() != nullptr) file = Application::PersistentDataPath() / "device-id";
    if (!file.empty()) {
        std::string stored = Trim(ReadText(file));
        // Anything but 32 hex digits, such as an empty or cut-off file, is replaced by a new
        // identifier.
        if (stored.size() == 32 &&
            std::all_of(stored.begin(), stored.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
            return stored;
    } else if (!processWide.empty()) {
        return processWide;
    }
    std::random_device device;
    // Going through IdentifierFrom gives the random draws the 32-digit form that the check above
    // accepts on the next read.
    std::string made =
        Device::IdentifierFrom(std::to_string(device()) + ":" + std::to_string(device()) + ":" +
                                   std::to_string(device()) + ":" + std::to_string(device()),
                               "random");
    if (!file.empty()) {
        std::ofstream out(file, std::ios::trunc);
        out << made << '\n';
        // A file that cannot be opened also leaves the stream failed; the caller still gets the
        // new identifier.
        if (!out) Debug::LogWarning("Device: cannot keep the device identifier in " + file.string());
    } else {
        processWide = made;
    }
    return made;
}

}  // namespace

// The paths joined to root must stay relative: a leading slash would make the path operator drop
// root, and fixture folders would be ignored.
MachineFacts Device::ReadMachine(const std::filesystem::path& root) {
    MachineFacts facts;
    std::string product = Trim(ReadText(root / "sys/class/dmi/id/product_name"));
    std::string vendor = Trim(ReadText(root / "sys/class/dmi/id/sys_vendor"));
    if (!product.empty())
        facts.model = vendor.empty() ? product : product + " (" + vendor + ")";
    else
        facts.model = Trim(ReadText(root / "proc/device-tree/model"));

    // Read once for both the processor count and the fallback frequency. The sysfs value is in
    // kHz, so 3600000 becomes 3600, while cpuinfo already reports MHz.
    std::string cpuinfo = ReadText(root / "proc/cpuinfo");
    facts.processorCount = CountProcessors(cpuinfo);
    // The highest frequency the first processor can run at, else what it reports running at now.
    if (auto khz = Number(ReadText(root / "sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))
        facts.processorFrequency = static_cast<int>(*khz / 1000.0);
    else if (auto mhz = FieldValue(cpuinfo, "cpu MHz"))
        facts.processorFrequency = static_cast<int>(*mhz);

    // MemTotal is in kB: 16318480 / 1024 is cut to 15936 MB.
    if (auto kb = FieldValue(ReadText(root / "proc/meminfo"), "MemTotal"))
        facts.systemMemorySize = static_cast<int>(*kb / 1024.0);

    facts.machineId = Trim(ReadText(root / "etc/machine-id"));
    if (facts.machineId.empty()) facts.machineId = Trim(ReadText(root / "var/lib/dbus/machine-id"));
    return facts;
}

// Two 64-bit halves take in each byte, and b also takes in the updated a. The newline keeps the
// pairs "ab", "c" and "a", "bc" apart. Changing a constant or the order would change the
// identifier of every machine.
std::string Device::IdentifierFrom(const std::string& machineId, const std::string& productName) {
    uint64_t a = 0x6a09e667f3bcc908ull, b = 0xbb67ae8584caa73bull;
    for (unsigned char c : machineId + '\n' + productName) {
        a = Mix(a ^ c);
        b = Mix(b + c + (a << 1));
    }
    // Two halves of 16 digits and the terminator.
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(Mix(a ^ b)),
                  static_cast<unsigned long long>(Mix(b + 0x9e3779b97f4a7c15ull)));
    return hex;
}

std::string Device::DeviceModel() {
    // A forced value is returned as it is, even an empty one; only an unset field falls through.
    if (const auto& forced = PlatformState::Current().device.deviceModel) return *forced;
    return ThisMachine().model.empty() ? DefaultModel : ThisMachine().model;
}

int Device::ProcessorCount() {
    if (const auto& forced = PlatformState::Current().device.processorCount) return *forced;
    // SDL's answer is raised to at least 1, so callers may divide by an unforced count.
    return ThisMachine().processorCount > 0 ? ThisMachine().processorCount : std::max(1, SDL_GetCPUCount());
}

int Device::ProcessorFrequency() {
    if (const auto& forced = PlatformState::Current().device.processorFrequency) return *forced;
    return ThisMachine().processorFrequency > 0 ? ThisMachine().processorFrequency : DefaultFrequency;
}

int Device::SystemMemorySize() {
    if (const auto& forced = PlatformState::Current().device.systemMemorySize) return *forced;
    return ThisMachine().systemMemorySize > 0 ? ThisMachine().systemMemorySize
                                              : std::max(1, SDL_GetSystemRAM());
}

std::string Device::DeviceUniqueIdentifier() {
    if (const auto& forced = PlatformState::Current().device.deviceUniqueIdentifier) return *forced;
    // The random identifier does not depend on the product name; the one derived below does, with
    // "engine" standing in while there is no runtime.
    if (ThisMachine().machineId.empty()) return StoredRandomIdentifier();
    std::string product = Runtime::Current() != nullptr ? Application::ProductName() : std::string("engine");
    return IdentifierFrom(ThisMachine().machineId, product);
}

void Device::Configure(const DeviceSettings& settings) {
    // The whole struct is replaced, so a field left unset here drops a value forced earlier.
    PlatformState::Current().device = settings;
}

}  // namespace engine
