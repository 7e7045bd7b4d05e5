/*
 * Gives the image a random sprite on enable, and changes nothing without an image or sprites.
 */
#include "app/holders/LoadRandomSprites.h"

#include "core/tools/DecorationRandom.h"

void LoadRandomSprites::OnEnable() {
    engine::Image* image = _imageReference.Get();
    if (image == nullptr || _spritesArray.empty()) return;
    // With four sprites this is Range(0, 3), which yields 0, 1 or 2.
    const int index = DecorationRandom::Source().Range(0, static_cast<int>(_spritesArray.size()) - 1);
    image->SetSprite(_spritesArray[static_cast<std::size_t>(index)]);
}
