/*
 * Builds, ends and rebuilds the headless runtime under a test, and offers the steps that bring the
 * analytics module up on it. The data folder belongs to the fixture and not to a run, so
 * PlayerPrefs written in one run are there in the next, while registered settings have to be set
 * again. Waiting is done by running frames until a condition holds, within a fixed budget.
 */
#include "ServicesFixture.h"

#include <chrono>
#include <thread>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "services/clients/Amplitude.h"
#include "services/common/ServiceAssets.h"

namespace services_test {

AUserData& RecordingTracker::GetUserData() {
    // The key is copied at each call, so the returned record always carries this tracker's
    // property.
    _data.key = _propertyKey;
    return _data;
}

engine::RuntimeOptions ServicesFixture::Options() const {
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.dataDir = _dataDir.Path();
    // Empty unless RestartWithResources set it; the harness then falls back to the project's own
    // data folder.
    options.resourcesDir = _resources;
    return options;
}

// Options() reads _dataDir and _resources, which must therefore stay declared before _harness.
ServicesFixture::ServicesFixture() : _harness(std::make_unique<support::HeadlessHarness>(Options())) {}

ServicesFixture::~ServicesFixture() {
    EndRun();
}

void ServicesFixture::EndRun() {
    // The runtime goes first, so the session tracker is still alive while the runtime shuts down.
    _harness.reset();
    sessionTracker.reset();
}

void ServicesFixture::Restart() {
    EndRun();
    _harness = std::make_unique<support::HeadlessHarness>(Options());
}

void ServicesFixture::RestartWithResources(const std::filesystem::path& resources) {
    _resources = resources;
    Restart();
}

void ServicesFixture::KillAndRestart() {
    // Destroying the module's object beforehand means it is no longer there when the restart ends
    // the runtime.
    if (AnalyticsModule* module = AnalyticsModule::Instance())
        engine::DestroyImmediate(module->GetGameObject());
    Restart();
}

std::shared_ptr<AnalyticsModuleSettings> ServicesFixture::UseSettings(
    std::vector<std::shared_ptr<AScriptableTracker<>>> extra) {
    auto settings = std::make_shared<AnalyticsModuleSettings>();
    sessionTracker = std::make_shared<AnalyticsModuleTracker>();
    settings->trackers.push_back(sessionTracker);
    for (auto& tracker : extra) settings->trackers.push_back(std::move(tracker));
    services::ServiceAssets::Current().Set(AnalyticsModuleSettings::ResourcePath, settings);
    return settings;
}

engine::Task<> ServicesFixture::StartModule() {
    engine::Task<> startUp = AnalyticsModule::Initialize();
    // Start-up may also end without the module becoming initialized; the second condition keeps
    // that from using up the whole budget.
    RunUntil([&] { return AnalyticsModule::isInitialized() || startUp.IsCompleted(); });
    return startUp;
}

bool ServicesFixture::FinishStartUp(const engine::Task<>& startUp) {
    return RunUntil([&] { return startUp.IsCompleted(); }, 70 * 60);
}

bool ServicesFixture::RunUntil(const std::function<bool()>& done, int maxFrames, bool realTime) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Harness().RunFrames(1);
        if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

ServiceClients::AdjustAttribution ServicesFixture::Attribution(const std::string& network,
                                                               std::optional<double> cost) {
    ServiceClients::AdjustAttribution attribution;
    attribution.adid = "adid-" + network;
    attribution.network = network;
    attribution.adgroup = "group";
    attribution.campaign = "campaign";
    attribution.creative = "creative";
    attribution.clickLabel = "label";
    attribution.trackerName = "tracker";
    attribution.trackerToken = "token";
    // The three cost fields are set together or not at all.
    if (cost) {
        attribution.costType = "cpi";
        attribution.costAmount = cost;
        attribution.costCurrency = "USD";
    }
    return attribution;
}

std::vector<std::string> AmplitudeEventNames() {
    std::vector<std::string> names;
    for (const auto& event : ServiceClients::Amplitude::Instance().Events()) names.push_back(event.name);
    return names;
}

}  // namespace services_test
