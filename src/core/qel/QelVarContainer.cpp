/*
 * Keeps a variable's type and its copy function in step, so that taking a value from another
 * variable touches just the slot of that type. SetType picks the function, SetValue runs it, and
 * VarToString chooses its slot by the same type. The direct setters write their slot whatever the
 * type is.
 */
#include "core/qel/QelVarContainer.h"

#include <charconv>
#include <stdexcept>

#include "core/tools/TypeName.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace Qel {

QelVarContainer::QelVarContainer(std::string name, std::type_index type)
    : _type(type), _name(std::move(name)) {
    // Qualified, so no virtual dispatch is involved during construction. The initialiser still
    // needs the type, since std::type_index has no default constructor.
    QelVarContainer::SetType(type);
}

// The lambdas capture nothing and so convert to plain function pointers. The source's own type is
// not checked: an int variable copying from a float variable that holds 2.5 takes that one's Int
// slot, which is 0 unless set.
QelVarContainer::AssignValue QelVarContainer::AssignFor(std::type_index type) {
    if (type == typeid(std::string))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._string = s.String(); };
    if (type == typeid(int))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._int = s.Int(); };
    if (type == typeid(bool))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._bool = s.Bool(); };
    if (type == typeid(float))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._float = s.Float(); };
    if (type == typeid(::PrefabName))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._prefabName = s.PrefabName(); };
    if (type == typeid(engine::GameObject))
        return [](QelVarContainer& t, const IQelVarContainerReader& s) { t._gameObject = s.GameObject(); };
    return nullptr;
}

engine::GameObject* QelVarContainer::GameObject() const {
    return _gameObject.Get();
}

void QelVarContainer::SetGameObject(engine::GameObject* value) {
    _gameObject = value;
}

void QelVarContainer::SetType(std::type_index type) {
    _type = type;
    // Replaced on every type change, with null for an unsupported type; the slots themselves keep
    // their values.
    _assignValueAction = AssignFor(type);
    if (_assignValueAction == nullptr) engine::Debug::LogError("\t Unsuported type: " + TypeName(type));
}

void QelVarContainer::SetValue(const IQelVarContainerReader& value) {
    if (_assignValueAction == nullptr) {
        throw std::logic_error("QelVarContainer \"" + _name + "\" of unsupported type " + TypeName(_type) +
                               " cannot take a value");
    }
    _assignValueAction(*this, value);
}

std::string QelVarContainer::VarToString() const {
    if (_type == typeid(std::string)) return _string;
    if (_type == typeid(int)) return std::to_string(_int);
    if (_type == typeid(bool)) return _bool ? "True" : "False";
    if (_type == typeid(float)) {
        char digits[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, such as 0.1 for 0.1f. It adds no terminator, so the string ends at result.ptr.
        const auto result = std::to_chars(digits, digits + sizeof(digits), _float);
        return std::string(digits, result.ptr);
    }
    if (_type == typeid(::PrefabName)) return PrefabNameToString(_prefabName);
    if (_type == typeid(engine::GameObject)) {
        const engine::GameObject* object = _gameObject.Get();
        return object != nullptr ? object->Name() : std::string();
    }
    return {};
}

}  // namespace Qel
