/*
 * Fills and animates the information page and keeps the field's touch state in step with it. The
 * class does not derive from TutorialAbstract, so it is not among the components searched for the
 * start event, and it reaches ResetSprites through a static call.
 */
#include "ui/tutorial/TutorialIconsManager.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/tutorial/TutorialAbstract.h"

void TutorialIconsManager::OnEnable() {
    if (engine::Animation* animation = _animation.Get()) animation->Play("AppearTutorial");
    TouchSystemPlayableObject::ActivateStateTutorial();
}

void TutorialIconsManager::OnDisable() {
    TouchSystemPlayableObject::DeactivateStateTutorial();
}

void TutorialIconsManager::DefinePopup(SpritePtr left, SpritePtr right, const std::string& text) {
    if (engine::Image* image = _leftImage.Get()) image->SetSprite(std::move(left));
    if (engine::Image* image = _rightImage.Get()) image->SetSprite(std::move(right));
    SetText(text);
}

void TutorialIconsManager::SetText(const std::string& text) {
    if (engine::UILabel* label = _textDescription.Get()) label->SetText(text);
}

// This only starts the clip; the tutorial touch state lasts until OnDisable runs.
void TutorialIconsManager::Disable() {
    if (engine::Animation* animation = _animation.Get()) animation->Play("DissapearTutorial");
}

void TutorialIconsManager::ResetSprites() {
    TutorialAbstract::ResetSprites();
}
