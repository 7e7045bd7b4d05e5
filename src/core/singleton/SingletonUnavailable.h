#pragma once

#include <stdexcept>
#include <string>

// Thrown by Singleton<T>::Require when the type has no instance to give (the application is quitting).
class SingletonUnavailable : public std::runtime_error {
public:
    explicit SingletonUnavailable(const std::string& typeName)
        : std::runtime_error("Singleton<" + typeName + "> is unavailable: the application is quitting") {}
};
