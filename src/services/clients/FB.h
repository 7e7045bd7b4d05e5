#pragma once

#include <functional>
#include <string>

namespace ServiceClients {

// Our stand-in for the social platform's client library: initialisation and its two collection settings,
// kept and logged, nothing sent. Main thread only.
class FB {
public:
    struct InitParameters {
        std::string appId;
        std::string clientToken;
        bool cookie = true;
        bool logging = true;
        bool status = true;
        bool xfbml = false;
        bool frictionlessRequests = true;
        std::string authResponse;
        std::string javascriptSDKLocale = "en_US";
        std::function<void(bool)> onHideUnity;
        std::function<void()> onInitComplete;
    };
    struct Settings {
        bool initialized = false;
        InitParameters init;
        bool autoLogAppEventsEnabled = false;
        bool advertiserIDCollectionEnabled = false;
        int initCount = 0;
    };

    static void Init(const InitParameters& parameters);

    struct Mobile {
        static void SetAutoLogAppEventsEnabled(bool enabled);
        static void SetAdvertiserIDCollectionEnabled(bool enabled);
    };

    static const Settings& State();
};

}  // namespace ServiceClients
