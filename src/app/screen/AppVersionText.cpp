/*
 * Writes prefix plus version into the label; an empty reference is skipped.
 */
#include "app/screen/AppVersionText.h"

#include "engine/runtime/Application.h"

void AppVersionText::OnEnable() {
    if (engine::UILabel* label = _textMeshPro.Get())
        label->SetText(_prefixMessage + engine::Application::Version());
}
