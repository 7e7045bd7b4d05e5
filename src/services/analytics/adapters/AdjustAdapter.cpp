/*
 * Starts the Adjust client, sends events to it and passes its attribution changes on to a handler.
 * An outgoing event is first checked for permission, then stripped of its revenue fields, then
 * sent with the rest as callback parameters; a progression event is afterwards added to a stored
 * list so that it is not sent twice. Incoming changes travel the other way, from the client's
 * callback through a shared channel to a coroutine loop that calls the handler. Callback and loop
 * hold the channel weakly between uses, so the adapter's own reference keeps it alive.
 */
#include "services/analytics/adapters/AdjustAdapter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Delay.h"
#include "engine/io/JsonRecordError.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/analytics/AnalyticsModuleTracker.h"
#include "services/analytics/EProgressionEvent.h"
#include "services/analytics/adapters/JsonListUtility.h"
#include "services/clients/Adjust.h"
#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

using ServiceClients::Adjust;
using ServiceClients::AdjustAttribution;
using ServiceClients::AdjustConfig;
using ServiceClients::AdjustEvent;

namespace {

// An unreadable list counts as empty, so progression events sent earlier can pass the check again;
// a missing one reads as the empty object.
std::vector<std::string> ReadProgressionList() {
    const std::string text =
        engine::PlayerPrefs::GetString(AdjustAdapter::PROGRESSION_EVENTS_TRACKED_KEY, "{}");
    try {
        return JsonListUtility::FromJson(text);
    } catch (const engine::JsonRecordError& error) {
        AnalyticsDebug::LogError(std::string("The list of sent progression events cannot be read: ") +
                                 error.what());
        return {};
    }
}

// The text under key, which must be a text.
std::string RequireText(const AnalyticsDictionary& parameters, const char* key) {
    const AnalyticsValue* value = parameters.Find(key);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) {
        throw std::invalid_argument(std::string("A revenue event needs the text parameter '") + key + "'");
    }
    return std::get<std::string>(*value);
}

// A number, or a text that reads as one: a price that waited in the pending queue comes back as text.
double RequirePrice(const AnalyticsValue& price) {
    // TextOf gives numbers and texts alike as text, so 4.99 and a queued "4.99" both parse to
    // 4.99, while a missing value gives no text and falls through to the throw.
    if (const std::optional<std::string> text = TextOf(price)) {
        if (const std::optional<double> number = services::ParseDouble(*text)) return *number;
    }
    throw std::invalid_argument("The price of a revenue event must be a number");
}

}  // namespace

AdjustAdapter::AdjustAdapter(std::shared_ptr<const AnalyticsModuleSettings> settings,
                             std::shared_ptr<AnalyticsModuleTracker> analyticsTracker)
    : m_settings(std::move(settings)),
      m_analyticsTracker(std::move(analyticsTracker)),
      m_progressionEventsTracked(ReadProgressionList()) {}

void AdjustAdapter::Initialize(AttributionHandler handler) {
    if (!m_settings->enableAdjust) return;
    engine::GameObject& client = engine::CreateGameObject("Adjust");
    client.AddComponent<Adjust>();
    engine::DontDestroyOnLoad(client);

    AdjustConfig config(m_settings->adjustAppToken(), m_settings->adjustEnvironment, true);
    config.setLogLevel(m_settings->adjustLogLevel);
    config.setSendInBackground(true);
    config.setEventBufferingEnabled(true);
    config.setUrlStrategy("india");
    config.setNeedsCost(true);
    const std::weak_ptr<AttributionChannel> channel = _channel;
    // Called by the client on any thread: it only hands the change over.
    config.setAttributionChangedDelegate(
        [channel](const AdjustAttribution& attribution) {
            if (auto open = channel.lock()) open->Post(attribution);
        },
        client.Name());
    // Set up before the client starts; a change posted while the loop is not yet waiting stays in
    // the channel and is not lost.
    _loop = AttributionLoop(_channel, m_settings->simulateDelayForInstallParameters, std::move(handler));
    Adjust::start(config);
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle once it resumes.
engine::Task<> AdjustAdapter::AttributionLoop(std::weak_ptr<AttributionChannel> channel, float delaySeconds,
                                              AttributionHandler handler) {
    while (true) {
        std::shared_ptr<AttributionChannel> open = channel.lock();
        if (open == nullptr) co_return;
        engine::Task<> next = open->NextChange();
        // Held only while arming: the adapter's going away must be able to end the wait.
        open.reset();
        try {
            co_await next;
        } catch (const engine::TaskCanceled&) {
            co_return;
        }
        open = channel.lock();
        if (open == nullptr) co_return;
        // Several changes may have arrived before the loop resumes, so the whole batch is taken
        // and handled in arrival order.
        const std::vector<AdjustAttribution> changes = open->TakeAll();
        open.reset();
        for (const AdjustAttribution& attribution : changes) {
            // The delay is paid for each change: at 2 seconds, three changes taken together reach
            // the handler after about 2, 4 and 6 seconds.
            engine::Task<> delay = engine::Delay(static_cast<double>(delaySeconds));
            co_await delay;
            // One failing change must not end the loop for the rest of the run.
            try {
                handler(attribution);
            } catch (const std::exception& error) {
                AnalyticsDebug::LogError(std::string("An attribution change could not be handled: ") +
                                         error.what());
            }
        }
    }
}

bool AdjustAdapter::IsProgressionEvent(const std::string& eventName) {
    return ParseProgressionEvent(eventName).has_value();
}

// A name passes up to and including day 3 after install, and only while it is not in the list;
// from day 4 it is refused even if never sent.
bool AdjustAdapter::ProgressionCheck(const std::string& eventName) const {
    if (m_analyticsTracker->daysAfterInstall() > 3) return false;
    return std::find(m_progressionEventsTracked.begin(), m_progressionEventsTracked.end(), eventName) ==
           m_progressionEventsTracked.end();
}

bool AdjustAdapter::CanTrackEvent(const std::string& eventName) const {
    if (!m_settings->enableAdjust || IsProgressionEvent(eventName)) return ProgressionCheck(eventName);
    return true;
}

// Works on the caller's copy: the three fields move into the event and leave the dictionary, so
// TrackEvent does not repeat them as callback parameters. Without a price nothing is touched, and
// a currency or transaction id then stays an ordinary parameter.
void AdjustAdapter::ApplyRevenue(AdjustEvent& adjustEvent, AnalyticsDictionary& parameters) {
    const AnalyticsValue* price = parameters.Find("price");
    if (price == nullptr) return;
    const double amount = RequirePrice(*price);
    adjustEvent.setRevenue(amount, RequireText(parameters, "currency"));
    adjustEvent.setTransactionId(RequireText(parameters, "transactionId"));
    parameters.Remove("price");
    parameters.Remove("currency");
    parameters.Remove("transactionId");
}

void AdjustAdapter::TrackEvent(const std::string& eventName, const AnalyticsDictionary& parameters) {
    if (!CanTrackEvent(eventName)) return;
    AdjustEvent adjustEvent(eventName);
    AnalyticsDictionary remaining = parameters;
    // A throw here leaves both the client and the progression list untouched, since sending and
    // recording come later.
    ApplyRevenue(adjustEvent, remaining);
    for (const auto& [key, value] : remaining)
        adjustEvent.addCallbackParameter(key, TextOf(value).value_or("null"));
    Adjust::trackEvent(adjustEvent);
    if (IsProgressionEvent(eventName)) {
        m_progressionEventsTracked.push_back(eventName);
        engine::PlayerPrefs::SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                                       JsonListUtility::ToJson(m_progressionEventsTracked));
    }
}

}  // namespace OrvModules::Analytics
