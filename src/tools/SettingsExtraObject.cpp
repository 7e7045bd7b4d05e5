/*
 * Sends the row's value to the editor's list of extra objects.
 */
#include "tools/SettingsExtraObject.h"

#include "tools/SettingsEditor.h"

void SettingsExtraObject::Apply(SettingsEditor& editor) const { editor.SetExtraObjectAmount(_value, _id); }
