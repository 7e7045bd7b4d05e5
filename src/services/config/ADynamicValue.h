#pragma once

#include <string>
#include <utility>

namespace OrvModules::GameConfiguration {

// Base of a configurable value held by a settings asset or a component: the configured value when there
// is one, its editor default otherwise.
template <class T>
class ADynamicValue {
public:
    ADynamicValue() = default;
    explicit ADynamicValue(T defaultValue, std::string dynamicId = {})
        : m_defaultValue(std::move(defaultValue)),
          m_dynamicId(std::move(dynamicId)),
          m_isDynamicValid(!m_dynamicId.empty()),
          m_isDynamic(!m_dynamicId.empty()) {}
    virtual ~ADynamicValue() = default;

    T value() const {
        T found{};
        if (m_isDynamicValid && TryGetValue(m_dynamicId, found)) return found;
        return m_defaultValue;
    }
    operator T() const { return value(); }  // NOLINT: a configured value reads as its value

    virtual bool TryGetValue(const std::string& dynamicId, T& found) const = 0;

    const T& defaultValue() const { return m_defaultValue; }

protected:
    ADynamicValue(const ADynamicValue&) = default;
    ADynamicValue& operator=(const ADynamicValue&) = default;

    T m_defaultValue{};
    std::string m_dynamicId;
    bool m_isDynamicValid = false;
    bool m_isDynamic = false;
};

}  // namespace OrvModules::GameConfiguration
