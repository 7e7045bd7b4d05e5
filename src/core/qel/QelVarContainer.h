#pragma once

#include <string>
#include <typeindex>

#include "core/qel/IQelVarContainerModifier.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace Qel {

// One named, typed variable of a named event. Supported types: std::string, int, bool, float, PrefabName and
// engine::GameObject. Only the slot of the variable's own type carries its value; the others keep their
// initial values unless set directly. A variable of any other type logs "\t Unsuported type: <name>" when it
// is built and cannot take a value: SetValue on it throws.
class QelVarContainer : public IQelVarContainerModifier {
public:
    QelVarContainer(std::string name, std::type_index type);

    template <class T>
    static QelVarContainer Of(std::string name) {
        return QelVarContainer(std::move(name), typeid(T));
    }

    std::type_index Type() const override { return _type; }
    const std::string& Name() const override { return _name; }
    const std::string& String() const override { return _string; }
    int Int() const override { return _int; }
    bool Bool() const override { return _bool; }
    float Float() const override { return _float; }
    ::PrefabName PrefabName() const override { return _prefabName; }
    engine::GameObject* GameObject() const override;
    std::string VarToString() const override;

    void SetType(std::type_index type) override;
    void SetName(std::string name) override { _name = std::move(name); }
    void SetString(std::string value) override { _string = std::move(value); }
    void SetInt(int value) override { _int = value; }
    void SetBool(bool value) override { _bool = value; }
    void SetFloat(float value) override { _float = value; }
    void SetPrefabName(::PrefabName value) override { _prefabName = value; }
    void SetGameObject(engine::GameObject* value) override;
    void SetValue(const IQelVarContainerReader& value) override;
    const IQelVarContainerReader& AsReader() const override { return *this; }

private:
    using AssignValue = void (*)(QelVarContainer& target, const IQelVarContainerReader& source);

    static AssignValue AssignFor(std::type_index type);

    std::type_index _type;
    std::string _name;
    std::string _string;
    int _int = 0;
    bool _bool = false;
    float _float = 0.0f;
    ::PrefabName _prefabName = ::PrefabName::Non;
    engine::Ref<engine::GameObject> _gameObject;
    AssignValue _assignValueAction = nullptr;
};

}  // namespace Qel
