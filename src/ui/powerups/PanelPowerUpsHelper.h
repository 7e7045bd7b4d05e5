#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/elements/Element.h"
#include "ui/panels/PanelSceneGameAbstract.h"

// The helper panel: shows the armed power-up's icon, name and one-line description in front of the dimmer,
// and hides again when the power-up is launched or disarmed. It listens for the whole run.
class PanelPowerUpsHelper final : public PanelSceneGameAbstract {
public:
    PanelPowerUpsHelper() = default;
    PanelPowerUpsHelper(const PanelPowerUpsHelper&) = default;

    void SubscribeToEvents() override;
    void AddPanelToParentPlaceCommon() override;

    void ShowHelperPistol();
    void ShowHelperRockets();
    void ShowHelperFan();
    void Activate();
    void Deactivate();
    void PlayAnimationShow();
    void PlayAnimationHide();

    void SetIconPistol();
    void SetIconRockets();
    void SetIconFan();
    void SetName(const std::string& name);
    void SetDescription(const std::string& description);

    // Editor-set.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::UILabel> _name;
    engine::Ref<engine::UILabel> _description;
    engine::Ref<Element> _iconPistol;
    engine::Ref<Element> _iconRockets;
    engine::Ref<Element> _iconFan;

    std::string NamePistol = "Pistol";
    std::string NameRockets = "Rocket";
    std::string NameFan = "Fan";
    std::string DescriptionPistol = "Tap to shoot at selected object!";
    std::string DescriptionRockets = "Tap to exploding balls in the selected area";
    std::string DescriptionFan = "Tap to shuffle the pirate bubbles!";

private:
    void ShowHelper(Element* icon, const std::string& name, const std::string& description);
    void SetIcon(const Element* shown);
};
