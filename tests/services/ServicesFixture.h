#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "services/analytics/AScriptableTracker.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/analytics/AnalyticsModuleTracker.h"
#include "services/analytics/EmptyUserData.h"
#include "services/clients/AdjustTypes.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace services_test {

using namespace OrvModules::Analytics;

// A tracker for tests: reports what it is told, remembers the pauses it was given, and may add one user
// property of its own.
class RecordingTracker : public AScriptableTracker<EmptyUserData> {
public:
    explicit RecordingTracker(int order = 0, std::string propertyKey = {})
        : _order(order), _propertyKey(std::move(propertyKey)) {}

    int executionOrder() const override { return _order; }
    void Initialize() override { ++initializeCount; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void PopulateExtraEventData(const std::string& /*eventName*/, AnalyticsDictionary& data) override {
        if (!_propertyKey.empty()) data.Set("extra_" + _propertyKey, true);
    }
    std::string playerPrefsKey() const override {
        return "Test_Tracker_" + std::to_string(_order) + _propertyKey;
    }
    AUserData& GetUserData() override;

    void Report(const std::string& name, const AnalyticsDictionary* data = nullptr,
                ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE) {
        TrackEvent(name, data, endPoint);
    }
    void Revenue(const std::string& itemId, int quantity, double price) {
        TrackRevenue(itemId, quantity, price);
    }

    int initializeCount = 0;
    std::vector<bool> pauses;

private:
    class PropertyData : public EmptyUserData {
    public:
        std::string key;
        void Populate(AnalyticsDictionary& userProperties) const override {
            if (!key.empty()) userProperties.Add(key, std::string("from ") + key);
        }
    };

    int _order;
    std::string _propertyKey;
    PropertyData _data;
};

// A headless runtime on a data folder that survives restarts (a second start of the application), the
// analytics settings registered with the trackers a test picks, and helpers to run the module.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    support::HeadlessHarness& Harness() { return *_harness; }
    // Ends this run (the application quits) and starts the next on the same data folder.
    void Restart();
    // Ends this run as if the process were killed: the module gets no quit notice.
    void KillAndRestart();
    // Ends this run for good (before what the runtime talks to goes away).
    void EndRun();
    // Starts the next run with these text resources in place of the game's own.
    void RestartWithResources(const std::filesystem::path& resources);

    // Registers settings for this run: the session tracker first, then extra trackers.
    std::shared_ptr<AnalyticsModuleSettings> UseSettings(
        std::vector<std::shared_ptr<AScriptableTracker<>>> extra = {});
    // Starts the module and runs frames until the session has started (start-up then waits for the
    // install parameters) or start-up has ended.
    engine::Task<> StartModule();
    // Runs frames (up to 70 s of game time) until start-up has ended.
    bool FinishStartUp(const engine::Task<>& startUp);
    // Runs frames until done() or the frame budget is spent; false then. Sleeps a little between frames
    // only when realTime is set (for work on other threads).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600, bool realTime = false);

    static ServiceClients::AdjustAttribution Attribution(const std::string& network,
                                                         std::optional<double> cost = {});

    std::shared_ptr<AnalyticsModuleTracker> sessionTracker;
    support::LogCapture log;

private:
    engine::RuntimeOptions Options() const;

    support::TempDir _dataDir;
    std::filesystem::path _resources;
    std::unique_ptr<support::HeadlessHarness> _harness;
};

// The names of the events the product-analytics stand-in logged, in order.
std::vector<std::string> AmplitudeEventNames();

}  // namespace services_test
