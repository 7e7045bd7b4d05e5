/*
 * Supplies the device's identifier and screen figures through a provider held in the run's state.
 * Current creates the desktop provider on first use, unless SetProvider has installed another. The
 * desktop provider reads its identifier from a file, or makes and stores one, and then answers
 * from memory.
 */
#include "services/platform/DeviceInfo.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "services/common/RunState.h"

namespace services {

namespace {

// 32 lower-case hex digits, drawn from the system's entropy rather than the game's seeded random source.
std::string NewIdentifier() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Eight hex digits and the terminating null; four such parts give the 32 digits, and %08x
        // keeps leading zeros, so 255 becomes 000000ff.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(entropy()));
        id += part;
    }
    return id;
}

class DesktopDeviceInfo final : public IDeviceInfo {
public:
    std::string DeviceUniqueIdentifier() override {
        // The file is consulted only while no identifier is cached, so later calls repeat the same
        // text.
        if (_id.empty()) _id = ReadOrCreate();
        return _id;
    }
    float ScreenWidth() const override { return 1080.0f; }
    float ScreenHeight() const override { return 1920.0f; }
    float Dpi() const override { return 96.0f; }

private:
    static std::string ReadOrCreate() {
        const auto file = engine::Application::PersistentDataPath() / "device-id";
        try {
            if (engine::Files::Exists(file)) {
                std::string stored = engine::Files::ReadText(file);
                // An empty file counts as no identifier and is overwritten below.
                if (!stored.empty()) return stored;
            }
            std::string made = NewIdentifier();
            engine::Files::WriteFileAtomically(file, made);
            return made;
        } catch (const engine::IoError& error) {
            engine::Debug::LogError(std::string("The device identifier could not be kept: ") + error.what());
            // This one is not stored, but the caller caches it, so it holds for the life of this
            // object.
            return NewIdentifier();
        }
    }

    std::string _id;
};

struct Installed {
    std::shared_ptr<IDeviceInfo> provider;
};

}  // namespace

IDeviceInfo& DeviceInfo::Current() {
    Installed& installed = PerRun<Installed>();
    if (installed.provider == nullptr) installed.provider = std::make_shared<DesktopDeviceInfo>();
    return *installed.provider;
}

void DeviceInfo::SetProvider(std::shared_ptr<IDeviceInfo> provider) {
    PerRun<Installed>().provider = std::move(provider);
}

}  // namespace services
