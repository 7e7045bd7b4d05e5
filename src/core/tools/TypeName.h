#pragma once

#include <string>
#include <typeinfo>

// The full, namespace-qualified name of a type as the compiler spells it ("Qel::QelInvoker").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
