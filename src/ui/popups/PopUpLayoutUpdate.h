#pragma once

#include <string>

#include "ui/layouts/PopUpLayoutAbstract.h"

// The offer of a new version: updating opens the game's page in the platform's store; every other way out
// (background, close button, decline) quits the application, since this version is not to be played on.
class PopUpLayoutUpdate : public PopUpLayoutAbstract {
public:
    PopUpLayoutUpdate() = default;
    explicit PopUpLayoutUpdate(std::string applicationIdentifier)
        : _applicationIdentifier(std::move(applicationIdentifier)) {}
    PopUpLayoutUpdate(const PopUpLayoutUpdate&) = default;

    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutUpdate.
    void SubscribeToEvents() override;
    void ClickBackground() override;
    void ClickButtonClose() override;

    // The update button: the store's page of the game ("market://details?id=" and the identifier).
    void LaunchUpdate();
    // The decline button, and the background and close button too.
    void CloseApplication();

    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }

private:
    std::string _applicationIdentifier;
};
