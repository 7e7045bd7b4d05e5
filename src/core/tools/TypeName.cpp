/*
 * Turns runtime type information into readable names through the C++ ABI demangler.
 */
#include "core/tools/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) return type.name();
    return demangled.get();
}
