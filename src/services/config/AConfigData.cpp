/*
 * Holds the current document in per-runtime state and cuts dotted paths into the parts used to
 * look up a field in it.
 */
#include "services/config/AConfigData.h"

#include <stdexcept>

#include "services/common/RunState.h"

namespace OrvModules::GameConfiguration {

namespace {

struct CurrentDocument {
    std::shared_ptr<const AConfigData> document;
};

}  // namespace

void AConfigData::SetCurrent(std::shared_ptr<const AConfigData> document) {
    // Replacing the document, or passing null to clear it, leaves readers that already hold the
    // old pointer unaffected, since they share its ownership.
    services::PerRun<CurrentDocument>().document = std::move(document);
}

std::shared_ptr<const AConfigData> AConfigData::Current() {
    return services::PerRun<CurrentDocument>().document;
}

// The parts are views into fullPath and must not outlive its text. For a.b.c.d the third part ends
// at the third dot, giving a, b and c; a.b throws on the second pass. Empty parts are let through.
AConfigData::Path AConfigData::SplitPath(std::string_view fullPath) {
    std::string_view parts[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t dot = fullPath.find('.', start);
        if (dot == std::string_view::npos) {
            if (i < 2)
                throw std::invalid_argument("A configuration path needs tab.item.field: " +
                                            std::string(fullPath));
            parts[i] = fullPath.substr(start);
        } else {
            parts[i] = fullPath.substr(start, dot - start);
            start = dot + 1;
        }
    }
    return {parts[0], parts[1], parts[2]};
}

}  // namespace OrvModules::GameConfiguration
