/*
 * Finds the kinds that appear for the first time on the current level and draws the first two in
 * the page's icons. OnEnable calls KindsNewOnLevel, which reads the levels from 1 upward and
 * remembers each kind it has met, then passes the results to ShowKind. Nothing is kept between
 * calls, so each opening of the page reads the levels again.
 */
#include "content/screens/NewKindsPage.h"

#include <algorithm>
#include <exception>
#include <string>

#include "content/templates/KindArtTable.h"
#include "core/banks/JSONBank.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelData.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelJsonFile.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"

namespace content {

namespace {

constexpr const char* PictureName = "Kind Picture";

// The list may hold duplicates, which the caller drops. Its order matters, as the page shows only
// the first two new kinds.
std::vector<PrefabName> KindsOf(const LevelDataScripObj& level) {
    std::vector<PrefabName> kinds = level.GetBallKindsUsedInLevel();
    const std::vector<PrefabName>& inPlay = level.ObjectIdUsedInLevelEnum();
    kinds.insert(kinds.end(), inPlay.begin(), inPlay.end());
    const std::vector<PrefabName> preset = level.GetObjectsOnSceneId();
    kinds.insert(kinds.end(), preset.begin(), preset.end());
    return kinds;
}

// Shows the kind's art inside the icon, or hides the icon when there is no kind; a lone kind stands in the
// page's middle.
void ShowKind(engine::Image* icon, const PrefabName* kind, bool alone) {
    if (icon == nullptr) return;
    engine::GameObject& object = icon->GetGameObject();
    // Removes the pictures of an earlier opening. The destruction has to be immediate: a deferred
    // one would let Find return the same child again and the loop would not end.
    while (engine::Transform* old = object.GetTransform().Find(PictureName))
        engine::DestroyImmediate(old->GetGameObject());
    object.SetActive(kind != nullptr);
    if (kind == nullptr) return;
    icon->SetColor(engine::Color::Clear());
    engine::GameObject& picture = engine::CreateGameObject(PictureName, &object.GetTransform());
    picture.SetLayer(object.Layer());
    const engine::RectTransform& iconRect = engine::RectTransform::Of(object);
    // Cancels the icon's own offset: with the icon at x = -200, the picture inside it gets x =
    // 200.
    if (alone) engine::RectTransform::Of(picture).SetAnchoredPosition({-iconRect.AnchoredPosition().x, 0.0f});
    KindArtTable::AddImages(picture, *kind, iconRect.SizeDelta().y);
}

}  // namespace

std::vector<PrefabName> NewKindsPage::KindsNewOnLevel(int levelNum) {
    auto* data = engine::FindObjectOfType<LevelData>(true);
    const JSONBank* bank = data != nullptr ? data->JSONBank() : nullptr;
    if (bank == nullptr) return {};
    std::vector<PrefabName> seen;
    std::vector<PrefabName> fresh;
    for (int number = 1; number <= levelNum; ++number) {
        const std::string* text = bank->LevelText(number);
        // The first gap in the bank ends the scan, so a level number beyond the bank yields an
        // empty list.
        if (text == nullptr) break;
        std::vector<PrefabName> kinds;
        try {
            kinds = KindsOf(LevelDataScripObj::Prepare(LevelJsonFile::Parse(*text), "", number,
                                                       ObjectsStorage::RequireCatalogue()));
        } catch (const std::exception& error) {
            engine::Debug::LogError("The kinds of level " + std::to_string(number) +
                                    " cannot be read: " + error.what());
            // The skipped level's kinds are not marked as seen, so they can still count as new on
            // a later level.
            continue;
        }
        for (const PrefabName kind : kinds) {
            // With kinds A on level 1 and A, B, B on level 2, asking for level 2 returns only B,
            // once.
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            if (number == levelNum) fresh.push_back(kind);
        }
    }
    return fresh;
}

void NewKindsPage::OnEnable() {
    const std::vector<PrefabName> kinds = KindsNewOnLevel(LevelStorage::Require().CurrentLevel()->LevelNum());
    ShowKind(_leftImage.Get(), kinds.empty() ? nullptr : &kinds[0], kinds.size() == 1);
    ShowKind(_rightImage.Get(), kinds.size() < 2 ? nullptr : &kinds[1], false);
}

}  // namespace content
