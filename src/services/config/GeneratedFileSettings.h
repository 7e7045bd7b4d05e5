#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/common/ScriptableAsset.h"

namespace OrvModules::GameConfiguration {

// Names the generated configuration class and its built-in resources, which live in the folder "Configs".
class GeneratedFileSettings : public services::ScriptableAsset {
public:
    static constexpr const char* ResourcesFolder = "Configs";

    std::string m_masterClassName = "ConfigData";
    std::string m_configName = "GameConfig";
    std::string m_nameSeparator = "_";
    std::string m_variantName = "VariantConfig";
    // Where the editor tool writes the generated class; editor only.
    std::string m_outputFolder;

    // "Configs/" + file.
    std::string GetResourcePath(std::string_view file) const;
    // "GameConfig" + "_" + variant with the defaults.
    std::string GetNameForVariant(std::string_view variant) const;

    // Fills messages (cleared first); true when there are none.
    bool IsValid(std::vector<std::string>& messages) const;
};

}  // namespace OrvModules::GameConfiguration
