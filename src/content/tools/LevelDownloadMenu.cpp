/*
 * Builds the level download window and wires it through a shared event channel. The fields and the
 * button call the channel's methods, and the listener component is subscribed to the channel's
 * events, so the widgets never name the listener. The returned listener still lacks its level bank
 * and catalogue, which BuildDownloaderScene assigns afterwards.
 */
#include <memory>
#include <string>

#include "content/screens/ScreenParts.h"
#include "content/tools/ToolParts.h"
#include "content/tools/ToolScreens.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"
#include "tools/BtnEvenetHolderLevelDownloadSrc.h"
#include "tools/LevelDownloadSettings.h"
#include "tools/LevelUpdateListener.h"

namespace content {

namespace {

constexpr int SortingOrder = 60;

}  // namespace

LevelUpdateListener& BuildLevelDownloadMenu(engine::Transform& parent) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(parent, "Level Download", SortingOrder);
    screens::LayoutFrame frame = screens::BuildLayoutFrame(canvas.GetTransform(), "Download Menu",
                                                           "Download levels", {900.0f, 760.0f});
    engine::Transform& window = frame.window;
    auto& listener = frame.root.AddComponent<LevelUpdateListener>();
    // Loaded before the widgets exist; the check at the end of the builder reads the same
    // settings.
    listener._settings = LevelDownloadSettings::Load(engine::Application::PersistentDataPath());
    // Shared ownership: the listener and the three widget callbacks each keep a pointer, so the
    // channel lives as long as the last of them.
    auto channel = std::make_shared<BtnEvenetHolderLevelDownloadSrc>();
    listener._btnEventHolder = channel;
    channel->OnDownloadFrom.Subscribe(&listener, &LevelUpdateListener::SetDownloadFrom);
    channel->OnDownloadUntil.Subscribe(&listener, &LevelUpdateListener::SetDownloadUntil);
    channel->OnUpdateLevelsFromRep.Subscribe(&listener, &LevelUpdateListener::UpdateLevels);

    tools::AddCaption(window, "From", engine::Placement::At({-250.0f, 120.0f}, {200.0f, 90.0f}));
    engine::InputField& from =
        tools::AddNumberField(window, "Field From", engine::Placement::At({120.0f, 120.0f}, {300.0f, 90.0f}));
    tools::AddCaption(window, "Until", engine::Placement::At({-250.0f, 0.0f}, {200.0f, 90.0f}));
    engine::InputField& until =
        tools::AddNumberField(window, "Field Until", engine::Placement::At({120.0f, 0.0f}, {300.0f, 90.0f}));
    // The raw text is passed on as typed or stepped; this screen neither parses it nor compares
    // the two ends of the range.
    from.OnEndEdit().AddListener([channel](const std::string& text) { channel->OnDownloadFromMethod(text); });
    until.OnEndEdit().AddListener(
        [channel](const std::string& text) { channel->OnDownloadUntilMethod(text); });

    engine::Button& download =
        screens::AddButton(window, "Button Download", "Download",
                           engine::Placement::At({0.0f, -140.0f}, {400.0f, 110.0f}), screens::AcceptColor);
    // A Ref rather than a reference, because the click can come long after this function returns;
    // the channel is handed whatever Get gives at that moment.
    const engine::Ref<engine::GameObject> button(&download.GetGameObject());
    download.OnClick().AddListener([channel, button] { channel->OnUpdateLevelsFromRepMethod(button.Get()); });
    listener._downloadedFileNumInfoText =
        &screens::AddText(window, "Received", "0", engine::Placement::At({0.0f, -250.0f}, {400.0f, 70.0f}));
    // Must be set before the settings check below, which writes its message into this label.
    listener._statusText = &screens::AddText(window, "Status", "",
                                             engine::Placement::At({0.0f, -320.0f}, {820.0f, 90.0f}), 30.0f);
    // Settings that cannot serve say so as soon as the tool opens, not only at the first tap.
    if (const std::string problem = listener._settings.Problem(); !problem.empty()) {
        listener._statusText->SetText("The level download cannot start: " + problem);
    }
    return listener;
}

}  // namespace content
