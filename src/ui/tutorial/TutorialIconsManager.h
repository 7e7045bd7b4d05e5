#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"

// The information page about a new kind of object, inside the layout with icons: two icons and a text. While
// it is shown the field is in the tutorial touch state; when it goes, taps are back to normal whatever the
// counted blocks held. The page content is chosen by the scene's bindings (DefinePopup).
class TutorialIconsManager : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    TutorialIconsManager() = default;
    TutorialIconsManager(const TutorialIconsManager&) = default;

    // Plays "AppearTutorial" and sets the tutorial touch state.
    void OnEnable() override;
    // Back to normal tapping.
    void OnDisable() override;

    // Bound in the scene.
    void DefinePopup(SpritePtr left, SpritePtr right, const std::string& text);
    void SetText(const std::string& text);
    // Plays "DissapearTutorial".
    void Disable();
    void ResetSprites();

    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::Image> _leftImage;
    engine::Ref<engine::Image> _rightImage;
    engine::Ref<engine::UILabel> _textDescription;
    std::string _starthexDecimal = "<color=#276BA1>";
    std::string _endhexDecimal = "</color>";

    // The icon pairs a page can introduce, one per kind of object (for the scene's bindings).
    SpritePtr _anchor1, _anchor2;
    SpritePtr _anchorBlocker1, _anchorBlocker2;
    SpritePtr _barrel1, _barrel2;
    SpritePtr _bottle1, _bottle2;
    SpritePtr _bouyPets1, _bouyPets2;
    SpritePtr _chest1, _chest2;
    SpritePtr _coral1, _coral2;
    SpritePtr _flower1, _flower2;
    SpritePtr _fugu1, _fugu2;
    SpritePtr _ice1, _ice2;
    SpritePtr _jelly1, _jelly2;
    SpritePtr _metaBlocker1, _metaBlocker2;
    SpritePtr _octopus1, _octopus2;
    SpritePtr _pearl1, _pearl2;
    SpritePtr _pet1, _pet2;
    SpritePtr _roped1, _roped2;
    SpritePtr _shell1, _shell2;
    SpritePtr _star1, _star2;
    SpritePtr _stone1, _stone2;
    SpritePtr _treasure1, _treasure2;
    SpritePtr _urchin1, _urchin2;
    SpritePtr _wood1, _wood2;
};
