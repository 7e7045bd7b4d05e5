/*
 * Writes the version into the label; does nothing without one.
 */
#include "app/screen/BuildVersion.h"

#include "engine/runtime/Application.h"

void BuildVersion::Awake() {
    if (engine::UILabel* label = _text.Get()) label->SetText("Version: " + engine::Application::Version());
}
