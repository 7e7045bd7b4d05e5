#pragma once

#include <string>

#include "services/config/AConfigData.h"
#include "services/config/ADynamicValue.h"

namespace OrvModules::GameConfiguration {

// A configurable value bound to one place of the current document (tab, item id, field). A value found
// there is cached for the life of this object; until one is found every read asks the document again.
template <class T>
class AGameConfigValue : public ADynamicValue<T> {
public:
    AGameConfigValue() = default;
    AGameConfigValue(T defaultValue, std::string tab, std::string id, std::string field)
        : ADynamicValue<T>(std::move(defaultValue), tab + "." + id + "." + field),
          m_tab(std::move(tab)),
          m_id(std::move(id)),
          m_field(std::move(field)) {}

    bool TryGetValue(const std::string& /*dynamicId*/, T& found) const override {
        if (m_hasValue) {
            found = m_value;
            return true;
        }
        if (!AConfigData::TryGetValue(m_tab, m_id, m_field, m_value)) {
            found = T{};
            return false;
        }
        m_hasValue = true;
        found = m_value;
        return true;
    }

private:
    std::string m_tab;
    std::string m_id;
    std::string m_field;
    mutable T m_value{};
    mutable bool m_hasValue = false;
};

}  // namespace OrvModules::GameConfiguration
