/*
 * Builds the names of the configuration resources from the settings and checks those settings. A
 * variant's resource path takes both name methods: "B" becomes "GameConfig_B", then
 * "Configs/GameConfig_B" with the defaults.
 */
#include "services/config/GeneratedFileSettings.h"

namespace OrvModules::GameConfiguration {

std::string GeneratedFileSettings::GetResourcePath(std::string_view file) const {
    return std::string(ResourcesFolder) + "/" + std::string(file);
}

std::string GeneratedFileSettings::GetNameForVariant(std::string_view variant) const {
    return m_configName + m_nameSeparator + std::string(variant);
}

// Runs each check without stopping early, so one call reports all problems. The defaults alone
// give false, since m_outputFolder starts empty.
bool GeneratedFileSettings::IsValid(std::vector<std::string>& messages) const {
    messages.clear();
    if (m_masterClassName.empty()) messages.emplace_back("Master Class Name cannot be empty");
    if (m_masterClassName.find(' ') != std::string::npos)
        messages.emplace_back("Master Class Name cannot contain spaces");
    if (m_outputFolder.empty()) messages.emplace_back("Please set Output folder");
    if (m_configName.empty()) messages.emplace_back("Config Name cannot be empty");
    if (m_nameSeparator.empty()) messages.emplace_back("Name separator cannot be empty");
    if (m_variantName.empty()) messages.emplace_back("Variant Name cannot be empty");
    // Equal names would give the variant list and the base configuration one and the same resource
    // path.
    if (m_variantName == m_configName)
        messages.emplace_back("Variant Name cannot be the same as Config Name");
    return messages.empty();
}

}  // namespace OrvModules::GameConfiguration
