#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tools/TypeName.h"
#include "services/config/ConfigValue.h"

namespace OrvModules::GameConfiguration {

// Thrown when a configured field is read as another type than it has.
class ConfigValueTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of one generated item of a configuration table: its id and its fields by name. The generated class
// keeps typed fields (read from the document) and fills dict from them in OnAfterDeserialize.
class ABaseConfigClass {
public:
    virtual ~ABaseConfigClass() = default;

    std::string id;
    std::map<std::string, ConfigValue, std::less<>> dict;

    // Runs once the JSON serializer has filled the item.
    virtual void OnAfterDeserialize() = 0;

    const ConfigValue* Find(std::string_view field) const {
        const auto found = dict.find(field);
        return found == dict.end() ? nullptr : &found->second;
    }

    // False when the item has no such field; throws ConfigValueTypeError when it is not a T.
    template <class T>
    bool TryGetValue(std::string_view field, T& value) const {
        const ConfigValue* found = Find(field);
        if (found == nullptr) return false;
        value = Get<T>(*found, field);
        return true;
    }

    template <class T>
    static const T& Get(const ConfigValue& value, std::string_view field) {
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw ConfigValueTypeError("The configured field '" + std::string(field) + "' is not a " +
                                   TypeName<T>());
    }

protected:
    ABaseConfigClass() = default;
    ABaseConfigClass(const ABaseConfigClass&) = default;
    ABaseConfigClass& operator=(const ABaseConfigClass&) = default;
};

}  // namespace OrvModules::GameConfiguration
