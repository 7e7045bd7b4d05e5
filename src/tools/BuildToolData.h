/*
 * Holds the build settings as plain values and describes through JsonFields how they map to JSON.
 * A reader such as JsonRecord uses that table to fill an instance, so the members and the table
 * have to change together.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"

// The build pipeline's settings; only the debug flag is read, the rest is carried.
struct BuildToolData {
    // The initialisers give a defined state before any text is read; debug mode is then off.
    bool _debugMode = false;
    bool _autoDirCreation = false;
    std::string _gradleVersionApk;
    std::string _gradleVersionAab;
    int _gradleVersionRowNum = 0;
    std::string _buildName;
    std::string _buildPathDir;
    std::string _keystorePathDir;
    std::string _keystorePass;
    std::string _applicationVersion;
    int _applicationAndroidBundleVersionCode = 0;
    int _applicationIOsBundleVersionCode = 0;

    // Pairs each JSON key with a pointer to its member. The keys repeat the member names, leading
    // underscore included, and renaming one means the settings text must use the new key too. A
    // member left out here would not take part in the JSON.
    static constexpr auto JsonFields() {
        using B = BuildToolData;
        return std::make_tuple(
            engine::JsonField("_debugMode", &B::_debugMode),
            engine::JsonField("_autoDirCreation", &B::_autoDirCreation),
            engine::JsonField("_gradleVersionApk", &B::_gradleVersionApk),
            engine::JsonField("_gradleVersionAab", &B::_gradleVersionAab),
            engine::JsonField("_gradleVersionRowNum", &B::_gradleVersionRowNum),
            engine::JsonField("_buildName", &B::_buildName), engine::JsonField("_buildPathDir", &B::_buildPathDir),
            engine::JsonField("_keystorePathDir", &B::_keystorePathDir),
            engine::JsonField("_keystorePass", &B::_keystorePass),
            engine::JsonField("_applicationVersion", &B::_applicationVersion),
            engine::JsonField("_applicationAndroidBundleVersionCode", &B::_applicationAndroidBundleVersionCode),
            engine::JsonField("_applicationIOsBundleVersionCode", &B::_applicationIOsBundleVersionCode));
    }
};
