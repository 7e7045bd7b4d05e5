#pragma once

#include <string_view>

#include "core/events/Event.h"

namespace engine {
class GameObject;
}

// The download menu's event channel (a data asset). Each raise invokes its event when it has subscribers.
class BtnEvenetHolderLevelDownloadSrc {
public:
    Event<int> OnDownloadFrom;
    Event<int> OnDownloadUntil;
    Event<> OnUpdateDownloadLevelMenuVisible;
    Event<engine::GameObject*> OnUpdateLevelsFromRep;

    // The field's text as a decimal number, 0 when it is none.
    void OnDownloadFromMethod(std::string_view fieldText) const;
    void OnDownloadUntilMethod(std::string_view fieldText) const;
    void OnUpdateDownloadLevelMenuVisibleMethod() const;
    void OnUpdateLevelsFromRepMethod(engine::GameObject* btn) const;
};
