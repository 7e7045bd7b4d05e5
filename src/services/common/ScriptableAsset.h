#pragma once

#include <string>
#include <utility>

namespace services {

// Base of the service modules' data assets (settings, trackers, loaders): plain objects that live for the
// whole run, shared by everything that refers to them, known by their asset name.
class ScriptableAsset {
public:
    virtual ~ScriptableAsset() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    ScriptableAsset() = default;
    ScriptableAsset(const ScriptableAsset&) = default;
    ScriptableAsset& operator=(const ScriptableAsset&) = default;

private:
    std::string _name;
};

}  // namespace services
