#pragma once

#include <string>
#include <typeindex>

#include "core/qel/IQelVarContainerReader.h"

namespace Qel {

// Write view of a variable.
class IQelVarContainerModifier : public IQelVarContainerReader {
public:
    virtual void SetType(std::type_index type) = 0;
    virtual void SetName(std::string name) = 0;
    virtual void SetString(std::string value) = 0;
    virtual void SetInt(int value) = 0;
    virtual void SetBool(bool value) = 0;
    virtual void SetFloat(float value) = 0;
    virtual void SetPrefabName(::PrefabName value) = 0;
    virtual void SetGameObject(engine::GameObject* value) = 0;
    // Copies from `value` the slot of this variable's own type into this variable; nothing else.
    virtual void SetValue(const IQelVarContainerReader& value) = 0;
    virtual const IQelVarContainerReader& AsReader() const = 0;
};

}  // namespace Qel
