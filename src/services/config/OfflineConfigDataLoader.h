#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/config/ADataLoader.h"
#include "services/config/GameConfigDebug.h"
#include "services/config/GeneratedFileSettings.h"
#include "services/config/JsonDataParser.h"
#include "services/config/OfflineVariantSelector.h"

namespace OrvModules::GameConfiguration {

// Loads the built-in configuration document of the installation's variant ("Configs/GameConfig_<variant>"
// with the default file settings).
class OfflineConfigDataLoader : public ADataLoader {
public:
    std::shared_ptr<GeneratedFileSettings> fileSettings = std::make_shared<GeneratedFileSettings>();

    // Draws the variant and loads its document, which becomes the current one; nothing (logged) when the
    // variant or the document is missing or damaged.
    template <class T>
    std::shared_ptr<T> Load() {
        const std::optional<std::string> variant = SelectVariant();
        if (!variant) return nullptr;
        return LoadVariant<T>(*variant);
    }

    template <class T>
    std::shared_ptr<T> LoadVariant(const std::string& variant) {
        const std::optional<std::string> text = LoadVariantText(variant);
        if (!text) return nullptr;
        std::shared_ptr<T> document;
        try {
            document = ParseConfigDocument<T>(*text);
        } catch (const engine::JsonRecordError& error) {
            GameConfigDebug::LogError("The configuration of variant " + variant +
                                      " cannot be read: " + error.what());
            return nullptr;
        }
        GameConfigDebug::Log("Loading Variant: " + variant + ",force? (False)");
        SetCurrentConfig(document->variant);
        return document;
    }

    bool IsValid(std::vector<std::string>& messages) const override;

private:
    // Nothing when the draw fails or gives a blank variant (logged).
    std::optional<std::string> SelectVariant() const;
    // Nothing when the variant cannot name a resource or the resource is missing (logged).
    std::optional<std::string> LoadVariantText(const std::string& variant) const;
};

}  // namespace OrvModules::GameConfiguration
