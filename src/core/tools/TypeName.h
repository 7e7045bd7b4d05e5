#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

// The full, namespace-qualified name of a type as the compiler spells it ("Qel::QelInvoker").
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
