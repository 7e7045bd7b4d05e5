/*
 * Reads the debug mode once, at Start, to show or hide its object.
 */
#include "tools/DebugListener.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/scene/GameObject.h"

void DebugListener::Start() { GetGameObject().SetActive(AccessorGameSessionSettings::DebugMode()); }
