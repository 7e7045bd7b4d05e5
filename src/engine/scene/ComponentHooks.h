#pragma once

#include <string>

namespace engine {

class Component;

// Calls one lifecycle hook inside the error boundary; a failure is logged with the hook, type and object.
void InvokeHook(Component& component, void (Component::*hook)(), const char* hookName) noexcept;
std::string DescribeComponent(const Component& component);

}  // namespace engine
