/*
 * Writes the given text to a label that must be set.
 */
#include "ui/widgets/InformationStateCounter.h"

#include "ui/widgets/Required.h"

void InformationStateCounter::SetText(std::string text) {
    Required(_text, *this, "label for its counter").SetText(std::move(text));
}
