/*
 * Builds a ResourceFolder on the application's resources path for each call, so no state is kept
 * and a malformed path throws even from Exists and TryLoadText.
 */
#include "engine/io/Resources.h"

#include "engine/io/ResourceFolder.h"
#include "engine/runtime/Application.h"

namespace engine {

std::string Resources::LoadText(std::string_view resourcePath) {
    return ResourceFolder(Application::ResourcesPath()).LoadText(resourcePath);
}

std::optional<std::string> Resources::TryLoadText(std::string_view resourcePath) {
    return ResourceFolder(Application::ResourcesPath()).TryLoadText(resourcePath);
}

bool Resources::Exists(std::string_view resourcePath) {
    return ResourceFolder(Application::ResourcesPath()).Exists(resourcePath);
}

}  // namespace engine
