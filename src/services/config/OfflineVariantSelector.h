#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/config/BaseVariantData.h"
#include "services/config/GeneratedFileSettings.h"

namespace OrvModules::GameConfiguration {

// Draws the configuration variant once per installation, by weight, from the built-in variant list, and
// keeps it in the key-value store from then on.
class OfflineVariantSelector {
public:
    static constexpr const char* PlayerPrefsKey = "OrvModules.GameConfiguration.ConfigData_Variant";

    explicit OfflineVariantSelector(std::shared_ptr<const GeneratedFileSettings> fileSettings);

    // The stored variant, else a new draw (stored and flushed). The empty text when nothing was drawn
    // (every weight 0, or the draw hit the very end). Throws std::runtime_error (logged) when the variant
    // list is missing or damaged.
    std::string Select() const;
    std::vector<std::string> GetAllVariants() const;
    // The names joined with "|".
    std::string GetAllVariantsInString() const;

private:
    BaseVariantData LoadVariants() const;

    std::shared_ptr<const GeneratedFileSettings> _fileSettings;
};

}  // namespace OrvModules::GameConfiguration
