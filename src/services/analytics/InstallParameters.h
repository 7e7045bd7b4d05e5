#pragma once

#include <memory>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/io/JsonRecord.h"
#include "services/analytics/AUserData.h"
#include "services/analytics/InstallParameterRecords.h"

namespace OrvModules::Analytics {

// How the application was installed, as the attribution service reports it: the first attribution and
// the latest one. Stored under "Analytics_InstallParameters". Events wait for it (or for the wait to run
// out) before they are sent, and product-analytics events carry it as user properties.
class InstallParameters : public AUserData {
public:
    static constexpr const char* PlayerPrefsKey = "Analytics_InstallParameters";

    FromAdjust m_adjustInit;
    FromAdjust m_adjustAct;
    AppsFlyerConversionData m_appsFlyerConversionData;
    SimulatedAppsFlyerConversionData m_simulatedAppsFlyerConversionData;
    bool m_haveBeenReceived = false;
    bool m_hasTimedOut = false;

    void InitializeUserData() override;
    bool IsValid() const override { return true; }
    // Nothing until an attribution has been received; then the first, the latest and any conversion data.
    void Populate(AnalyticsDictionary& userProperties) const override;
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }

    // The first change fills the install record too; every change fills the latest. Saves.
    void UpdateWithAdjustAttribution(const ServiceClients::AdjustAttribution& attribution);

    bool canBeSent() const { return m_haveBeenReceived || m_hasTimedOut; }
    bool haveBeenReceived() const { return m_haveBeenReceived; }
    bool hasTimedOut() const { return m_hasTimedOut; }

    // Polls once a second, for up to maxSeconds, until an attribution has been received; then sets the
    // timed-out flag (in memory; it is stored with the next save). Keeps parameters alive while it waits.
    static engine::Task<> WaitUntilCanBeSent(std::shared_ptr<InstallParameters> parameters, float maxSeconds);

    static constexpr auto JsonFields() {
        using R = InstallParameters;
        return std::make_tuple(
            engine::JsonField("playerPrefsKey", &R::playerPrefsKey),
            engine::JsonField("m_adjustInit", &R::m_adjustInit),
            engine::JsonField("m_adjustAct", &R::m_adjustAct),
            engine::JsonField("m_appsFlyerConversionData", &R::m_appsFlyerConversionData),
            engine::JsonField("m_simulatedAppsFlyerConversionData", &R::m_simulatedAppsFlyerConversionData),
            engine::JsonField("m_haveBeenReceived", &R::m_haveBeenReceived),
            engine::JsonField("m_hasTimedOut", &R::m_hasTimedOut));
    }
};

}  // namespace OrvModules::Analytics
