/*
 * Passes the stored address unchanged to the platform's opener on each call.
 */
#include "ui/widgets/ButtonLink.h"

#include "engine/runtime/UrlOpener.h"

void ButtonLink::OpenLink() {
    engine::UrlOpener::Open(_link);
}
