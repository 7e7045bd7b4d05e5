/*
 * Supplies the steps behind the template loads: SelectVariant gets the variant's name and
 * LoadVariantText turns it into the text of a built-in resource. Each logs its failure or relies
 * on a callee that did, and returns nothing, so the templates just stop with a null document.
 */
#include "services/config/OfflineConfigDataLoader.h"

#include <stdexcept>

#include "engine/io/Resources.h"

namespace OrvModules::GameConfiguration {

namespace {

// The empty text is blank too, as the search finds no character in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A variant comes from the key-value store or a resource, and names a resource file: it must stay a plain
// name inside the configuration folder.
bool IsPlainName(const std::string& variant) {
    // The dots are compared with the whole name: ".." is refused, "a..b" passes.
    return variant.find_first_of("/\\") == std::string::npos && variant.find('\0') == std::string::npos &&
           variant != "." && variant != "..";
}

}  // namespace

std::optional<std::string> OfflineConfigDataLoader::SelectVariant() const {
    std::string variant;
    try {
        variant = OfflineVariantSelector(fileSettings).Select();
    } catch (const std::runtime_error&) {
        return std::nullopt;  // the selector logged why
    }
    // Select gives the empty text when no variant was drawn. The variant is only tested here, not
    // trimmed.
    if (IsBlank(variant)) {
        GameConfigDebug::LogError("Bad variant selection. Variant is null or empty :: variant = " + variant);
        return std::nullopt;
    }
    return variant;
}

std::optional<std::string> OfflineConfigDataLoader::LoadVariantText(const std::string& variant) const {
    // Checked here and not in SelectVariant, because LoadVariant also takes names straight from
    // its caller.
    if (!IsPlainName(variant)) {
        GameConfigDebug::LogError("Bad variant selection. Variant cannot name a configuration :: variant = " +
                                  variant);
        return std::nullopt;
    }
    const std::string path = fileSettings->GetResourcePath(fileSettings->GetNameForVariant(variant));
    std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        GameConfigDebug::LogError("Couldn't find '" + path +
                                  "' file on a Resource folder. Variant = " + variant);
    }
    return text;
}

bool OfflineConfigDataLoader::IsValid(std::vector<std::string>& messages) const {
    messages.clear();
    std::vector<std::string> fileMessages;
    // The null test must come first. The detailed messages are dropped in favour of one summary.
    if (fileSettings == nullptr || !fileSettings->IsValid(fileMessages))
        messages.emplace_back("Invalid File settings");
    return messages.empty();
}

}  // namespace OrvModules::GameConfiguration
