#pragma once

#include <string>
#include <typeindex>

#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace Qel {

// Read view of a named event's variable: its value type, its name and one value slot per supported type.
class IQelVarContainerReader {
public:
    virtual ~IQelVarContainerReader() = default;

    virtual std::type_index Type() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& String() const = 0;
    virtual int Int() const = 0;
    virtual bool Bool() const = 0;
    virtual float Float() const = 0;
    virtual ::PrefabName PrefabName() const = 0;
    // Null when none was set or the object has been destroyed.
    virtual engine::GameObject* GameObject() const = 0;
    // The value of the variable's own type as text.
    virtual std::string VarToString() const = 0;
};

}  // namespace Qel
