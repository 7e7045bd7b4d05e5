/*
 * Turns the menu's calls into events, converting the two field texts to numbers on the way;
 * without subscribers a call does nothing.
 */
#include "tools/BtnEvenetHolderLevelDownloadSrc.h"

#include "tools/DecimalText.h"

void BtnEvenetHolderLevelDownloadSrc::OnDownloadFromMethod(std::string_view fieldText) const {
    // The text is parsed only when someone listens: "12" raises 12, while "abc" raises 0, which
    // subscribers cannot tell from a typed 0.
    if (OnDownloadFrom.HasSubscribers()) OnDownloadFrom.Raise(DecimalText::ParseOrZero(fieldText));
}

void BtnEvenetHolderLevelDownloadSrc::OnDownloadUntilMethod(std::string_view fieldText) const {
    if (OnDownloadUntil.HasSubscribers()) OnDownloadUntil.Raise(DecimalText::ParseOrZero(fieldText));
}

void BtnEvenetHolderLevelDownloadSrc::OnUpdateDownloadLevelMenuVisibleMethod() const {
    if (OnUpdateDownloadLevelMenuVisible.HasSubscribers()) OnUpdateDownloadLevelMenuVisible.Raise();
}

void BtnEvenetHolderLevelDownloadSrc::OnUpdateLevelsFromRepMethod(engine::GameObject* btn) const {
    if (OnUpdateLevelsFromRep.HasSubscribers()) OnUpdateLevelsFromRep.Raise(btn);
}
