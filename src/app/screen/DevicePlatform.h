#pragma once

#include "engine/runtime/Application.h"

// The phone platforms that some screen fitting is meant for; on others those fitters stay idle.
struct DevicePlatform {
    static constexpr const char* Android = "Android";
    static constexpr const char* IPhone = "IPhonePlayer";

    static bool IsAndroid() { return engine::Application::Platform() == Android; }
    static bool IsIPhone() { return engine::Application::Platform() == IPhone; }
};
