/*
 * Brings the analytics module up, answers queries for the merged user data and reacts to the
 * application's pause and quit. Start-up runs in stages around two waits: SetUp loads the
 * settings, pending events and trackers, StartServices follows once the advertising identifier is
 * known, and the drain of the pending queue is switched on last, after the wait for the install
 * parameters. The module's object can vanish during a wait, so it is looked up again after each
 * one.
 */
#include "services/analytics/AnalyticsModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/clients/Amplitude.h"
#include "services/common/RunState.h"
#include "services/common/TextForm.h"
#include "services/consent/UserConsentModule.h"

namespace OrvModules::Analytics {

namespace {

// The module's statics, kept per run.
struct ModuleState {
    // Raised in StartServices, before the wait for the install parameters, so it can be true while
    // the task of Initialize is still pending.
    bool isInitialized = false;
    std::shared_ptr<AnalyticsModuleSettings> settings;
    engine::Ref<AnalyticsModule> instance;
    AnalyticsDictionary allUserData;
};

ModuleState& State() {
    return services::PerRun<ModuleState>();
}

// Turns a module destroyed during a wait into an exception, which ends the start-up and is logged
// by Initialize.
AnalyticsModule& Require(const engine::Ref<AnalyticsModule>& module) {
    AnalyticsModule* alive = module.Get();
    if (alive == nullptr) throw std::runtime_error("The analytics module's object is gone");
    return *alive;
}

}  // namespace

bool AnalyticsModule::isInitialized() {
    return State().isInitialized;
}
std::shared_ptr<const AnalyticsModuleSettings> AnalyticsModule::settings() {
    return State().settings;
}
AnalyticsModule* AnalyticsModule::Instance() {
    return State().instance.Get();
}

engine::Task<> AnalyticsModule::Initialize(std::string customUserId) {
    engine::Task<> startUp = InitializeInternal(std::move(customUserId));
    try {
        co_await startUp;
    } catch (const engine::TaskCanceled&) {
        AnalyticsDebug::LogWarning("Initialization Canceled!");
    } catch (...) {
        AnalyticsDebug::LogException(std::current_exception());
    }
}

engine::Task<> AnalyticsModule::InitializeInternal(std::string customUserId) {
    ModuleState& state = State();
    // A second call while the first is still starting would make a second module.
    if (state.isInitialized || state.instance) {
        AnalyticsDebug::LogError("Analytics Module was already initialized!");
        co_return;
    }
    engine::GameObject& object = engine::CreateGameObject("__AnalyticsModule__");
    AnalyticsModule& created = object.AddComponent<AnalyticsModule>();
    // Stored before the first co_await, so that a second call made during the waits is turned away
    // by the check above while isInitialized is still false.
    state.instance = &created;
    engine::DontDestroyOnLoad(object);
    created.SetUp();

    const engine::Ref<AnalyticsModule> self(&created);
    engine::Task<std::string> identifying =
        UserConsent::UserConsentModule::advertisingIdentifier().GetAsync();
    const std::string advertisingId = co_await identifying;
    Require(self).StartServices(advertisingId, customUserId);

    // This shared pointer keeps the parameters alive through the wait even if the module is
    // destroyed meanwhile.
    const std::shared_ptr<InstallParameters> parameters = Require(self).m_installParameters;
    engine::Task<> waiting =
        InstallParameters::WaitUntilCanBeSent(parameters, State().settings->maxWaitForInstallParameters);
    co_await waiting;
    Require(self)._drainOn = true;
}

void AnalyticsModule::SetUp() {
    _drainOn = false;
    ModuleState& state = State();
    state.settings = AnalyticsModuleSettings::Load();
    m_eventsToTrack = TrackEventCacheDataQueue::Load();
    m_installParameters = UserDataLoader::Load<InstallParameters>(InstallParameters::PlayerPrefsKey);
    AnalyticsDebug::Log("Pending events? " + std::to_string(m_eventsToTrack.Count()) +
                        "\nhave install parameters been received? " +
                        services::BoolText(m_installParameters->haveBeenReceived()));
    // Has to come before the subscriptions, because OnEventTracked uses m_analyticsTracker without
    // a null check, and before the Adjust adapter, which is given that tracker. When it throws,
    // nothing has been subscribed.
    GetTrackers();
    AScriptableTracker<>::onEventTracked().Subscribe(this, &AnalyticsModule::OnEventTracked);
    AScriptableTracker<>::onRevenueTracked().Subscribe(this, &AnalyticsModule::OnRevenueTracked);
    // The product-analytics, app-analytics and social adapters are members, made with the module.
    m_adjust = std::make_unique<AdjustAdapter>(state.settings, m_analyticsTracker);
}

void AnalyticsModule::GetTrackers() {
    AnalyticsDebug::Log("Getting Trackers");
    m_trackers.clear();
    for (const auto& tracker : State().settings->trackers) {
        if (tracker != nullptr) m_trackers.push_back(tracker);
    }
    // The search runs before the sort, so the first session tracker in settings order is chosen
    // whatever its executionOrder. With two of them listed with orders 5 and 1, the one with 5 is
    // taken.
    for (const auto& tracker : m_trackers) {
        if (auto session = std::dynamic_pointer_cast<AnalyticsModuleTracker>(tracker)) {
            m_analyticsTracker = session;
            break;
        }
    }
    if (m_analyticsTracker == nullptr) {
        throw std::runtime_error(
            "The analytics settings list no AnalyticsModuleTracker; the module cannot start");
    }
    // The order decides whose value survives when two trackers give the same key, since the first
    // one is kept. Ties stay in settings order: 10, 0, 10 becomes 0, then the two 10s as they were
    // listed.
    std::stable_sort(m_trackers.begin(), m_trackers.end(),
                     [](const auto& a, const auto& b) { return a->executionOrder() < b->executionOrder(); });
}

void AnalyticsModule::StartServices(const std::string& advertisingId, const std::string& customUserId) {
    const AnalyticsModuleSettings& settings = *State().settings;
    // The all-zero identifier is what the platform answers when it has none: nothing to collect.
    const bool haveIdentifier = advertisingId != UserConsent::AAdvertisingIdentifier::INVALID;
    m_facebook.SetCollectAdvertiserID(
        haveIdentifier && UserConsent::UserConsentModule::advertisingIdentifier().isTrackingAllowed());
    m_analyticsTracker->SetIDFA_GAID(advertisingId);

    m_amplitude.Initialize(settings, customUserId);
    m_firebase.Initialize(settings);
    m_facebook.Initialize(settings);
    const engine::Ref<AnalyticsModule> self(this);
    // The callback holds a Ref instead of a bare this, so an attribution that arrives after the
    // module is gone is dropped.
    m_adjust->Initialize([self](const ServiceClients::AdjustAttribution& attribution) {
        if (AnalyticsModule* module = self.Get()) module->OnAttributionChanged(attribution);
    });

    m_analyticsTracker->StartSession();
    // Raised before the trackers' Initialize, so that a tracker calling GetAllUserData from there
    // gets data and not the error. The session tracker is also in m_trackers, so its own
    // Initialize runs after its StartSession.
    State().isInitialized = true;
    for (const auto& tracker : m_trackers) tracker->Initialize();
}

void AnalyticsModule::OnAttributionChanged(const ServiceClients::AdjustAttribution& attribution) {
    // The parameters are updated first, so the tracker already finds the new values when it is
    // notified.
    m_installParameters->UpdateWithAdjustAttribution(attribution);
    m_analyticsTracker->OnInstallParametersReceived();
}

const AnalyticsDictionary& AnalyticsModule::GetAllUserData() {
    ModuleState& state = State();
    state.allUserData.Clear();
    AnalyticsModule* module = state.instance.Get();
    if (!state.isInitialized || module == nullptr) {
        engine::Debug::LogError("Analytics Module needs to be initialized!");
        return state.allUserData;
    }
    // Each source fills this scratch dictionary first, so AddAbsent can tell which keys an earlier
    // source already gave. If two trackers give "level" as 3 and then 5, the result keeps 3 and
    // the clash is logged.
    AnalyticsDictionary share;
    for (const auto& tracker : module->m_trackers) {
        share.Clear();
        tracker->GetUserData().Populate(share);
        ReportClashes({}, "user property", state.allUserData.AddAbsent(share));
    }
    share.Clear();
    // Merged last, so a tracker's value wins over an install parameter of the same key.
    module->m_installParameters->Populate(share);
    ReportClashes({}, "user property", state.allUserData.AddAbsent(share));
    return state.allUserData;
}

std::optional<AnalyticsValue> AnalyticsModule::GetUserData(std::string_view key) {
    // Returns a copy, as the shared dictionary is cleared by the next call. The whole dictionary
    // is rebuilt for each lookup, so a caller needing several keys does better with one
    // GetAllUserData.
    if (const AnalyticsValue* value = GetAllUserData().Find(key)) return *value;
    AnalyticsDebug::Log("Not found value for key: " + std::string(key));
    return std::nullopt;
}

void AnalyticsModule::OnApplicationPause(bool paused) {
    // Done ahead of the repeat check below, so a pause notice saves unsaved events even when it is
    // a repeat.
    if (paused) m_eventsToTrack.SaveIfChanged();
    if (paused == m_isApplicationPaused) return;
    m_isApplicationPaused = paused;
    // One tracker with an active token is enough to leave the session alone. The tokens are read
    // afresh at pause and at resume, so a token must stay active until the resume has been handled
    // for both ends to be skipped.
    const bool controlled = std::any_of(m_trackers.begin(), m_trackers.end(), [](const auto& tracker) {
        return tracker->interruptionToken.isActive;
    });
    AnalyticsDebug::Log("OnApplicationPause(" + services::BoolText(paused) +
                        "): isControlledInterruption = " + services::BoolText(controlled));
    if (m_analyticsTracker == nullptr) return;
    // The session is resumed before the trackers hear of it and paused after them, so in both
    // directions their handlers run on the open side of the change.
    if (!paused && !controlled) m_analyticsTracker->ResumeSession();
    for (const auto& tracker : m_trackers) tracker->OnApplicationPause(paused);
    if (paused && !controlled) {
        m_analyticsTracker->PauseSession();
        ServiceClients::Amplitude::Instance().uploadEvents();
    }
}

void AnalyticsModule::OnApplicationQuit() {
    // Writes the queue at once, because during a drain LateUpdate may put a save off for up to
    // DrainSaveIntervalFrames.
    m_eventsToTrack.SaveIfChanged();
    if (m_analyticsTracker == nullptr) return;
    m_analyticsTracker->OnApplicationQuit();
    ServiceClients::Amplitude::Instance().uploadEvents();
}

}  // namespace OrvModules::Analytics
