#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "support/HeadlessHarness.h"
#include "support/TempDir.h"

namespace tooltest {

// A developer tool's scene as `--scene NAME` opens it, on a copy of the shipped resources (so a tool may
// write over them), worked as a developer would: taps on its elements and typing into its fields.
class ToolSceneRun {
public:
    ToolSceneRun();

    void Open(std::string_view sceneName);
    // The object of that name in the loaded scenes, active or not; throws when there is none.
    static engine::GameObject& Object(const std::string& name);
    void Tap(const std::string& elementName);
    // Taps the field, types the text and ends the edit with Return.
    void TypeInto(const std::string& fieldName, const std::string& text);

    const std::filesystem::path& Resources() const { return _resources; }

private:
    support::TempDir _folder;
    std::filesystem::path _resources;

public:
    support::HeadlessHarness harness;
};

}  // namespace tooltest
