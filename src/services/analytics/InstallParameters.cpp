/*
 * Keeps the first and the latest attribution side by side and offers them as user properties once
 * one has arrived. InitializeUserData sets the suffixes that the property names depend on.
 */
#include "services/analytics/InstallParameters.h"

#include "engine/async/Delay.h"

namespace OrvModules::Analytics {

void InstallParameters::InitializeUserData() {
    m_adjustInit.m_suffix = "init";
    m_adjustAct.m_suffix = "act";
    m_appsFlyerConversionData = AppsFlyerConversionData::Load();
}

void InstallParameters::Populate(AnalyticsDictionary& userProperties) const {
    if (!m_haveBeenReceived) return;
    m_adjustInit.Populate(userProperties);
    m_adjustAct.Populate(userProperties);
    if (m_appsFlyerConversionData.exists) m_appsFlyerConversionData.Populate(userProperties);
}

void InstallParameters::UpdateWithAdjustAttribution(const ServiceClients::AdjustAttribution& attribution) {
    // Only the first attribution gets in here; later ones change just m_adjustAct. The simulated
    // values are derived from m_adjustInit, so it has to be filled before them.
    if (!m_haveBeenReceived) {
        m_adjustInit.UpdateWithAdjustAttribution(attribution);
        if (!m_appsFlyerConversionData.exists) {
            m_simulatedAppsFlyerConversionData = SimulatedAppsFlyerConversionData::GetSimulated(m_adjustInit);
        }
        m_haveBeenReceived = true;
    }
    m_adjustAct.UpdateWithAdjustAttribution(attribution);
    Save();
}

// Takes the shared pointer by value, so the parameters stay alive while the coroutine is
// suspended.
engine::Task<> InstallParameters::WaitUntilCanBeSent(std::shared_ptr<InstallParameters> parameters,
                                                     float maxSeconds) {
    const double limitMilliseconds = static_cast<double>(maxSeconds) * 1000.0;
    double elapsedMilliseconds = 0.0;
    // Checks once per second and counts nominal seconds: a limit of 2.5 waits up to three times,
    // and zero or less doesn't wait.
    while (elapsedMilliseconds < limitMilliseconds && !parameters->m_haveBeenReceived) {
        engine::Task<> second = engine::Delay(1.0);
        co_await second;
        elapsedMilliseconds += 1000.0;
    }
    // Set on either way out of the loop, also when the parameters arrived in time.
    parameters->m_hasTimedOut = true;
}

}  // namespace OrvModules::Analytics
