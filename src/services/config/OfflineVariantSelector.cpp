/*
 * Picks the installation's variant by weighted draw. A stored choice wins outright; otherwise the
 * variant list is read from its resource, one entry is drawn and its name is stored, so later
 * calls repeat it. The list is read anew for each draw or listing, and a failure there leaves as
 * an exception.
 */
#include "services/config/OfflineVariantSelector.h"

#include <stdexcept>

#include "engine/io/JsonRecordError.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/runtime/Random.h"
#include "services/config/GameConfigDebug.h"

namespace OrvModules::GameConfiguration {

// Null settings are replaced by default ones, so the other methods can use the pointer unchecked.
OfflineVariantSelector::OfflineVariantSelector(std::shared_ptr<const GeneratedFileSettings> fileSettings)
    : _fileSettings(fileSettings ? std::move(fileSettings) : std::make_shared<GeneratedFileSettings>()) {}

BaseVariantData OfflineVariantSelector::LoadVariants() const {
    const std::string path = _fileSettings->GetResourcePath(_fileSettings->m_variantName);
    const std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        const std::string message = "Couldn't find '" + path + "' file on a Resource folder";
        // Logged before the throw, so a caller can catch the exception without logging it again.
        GameConfigDebug::LogError(message);
        throw std::runtime_error(message);
    }
    BaseVariantData variants;
    try {
        engine::JsonRecord::ReadText(*text, variants);
    } catch (const engine::JsonRecordError& error) {
        const std::string message = "The variant list '" + path + "' cannot be read: " + error.what();
        GameConfigDebug::LogError(message);
        throw std::runtime_error(message);
    }
    return variants;
}

std::string OfflineVariantSelector::Select() const {
    // Returned without reading the list, so later changes to the names or weights don't affect an
    // installation that has already drawn.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKey)) return engine::PlayerPrefs::GetString(PlayerPrefsKey);
    const BaseVariantData variants = LoadVariants();
    float sum = 0.0f;
    for (const BaseVariant& variant : variants.Variants) sum += variant.weight;
    const float drawn = engine::Random::Range(0.0f, sum);
    float total = 0.0f;
    for (const BaseVariant& variant : variants.Variants) {
        total += variant.weight;
        // Weights 1 and 3 give the sum 4: a draw of 0.5 is below 1 and takes the first, 2.5 is
        // below 4 and takes the second. The strict comparison keeps an entry of weight 0 from
        // being picked.
        if (drawn < total) {
            engine::PlayerPrefs::SetString(PlayerPrefsKey, variant.variant);
            engine::PlayerPrefs::Save();
            return variant.variant;
        }
    }
    // Nothing is stored on this path, so the next call draws again.
    return {};
}

std::vector<std::string> OfflineVariantSelector::GetAllVariants() const {
    std::vector<std::string> names;
    // The loop keeps the temporary list alive, since it binds to a member of it.
    for (const BaseVariant& variant : LoadVariants().Variants) names.push_back(variant.variant);
    return names;
}

std::string OfflineVariantSelector::GetAllVariantsInString() const {
    std::string joined;
    for (const std::string& name : GetAllVariants()) joined += (joined.empty() ? "" : "|") + name;
    return joined;
}

}  // namespace OrvModules::GameConfiguration
