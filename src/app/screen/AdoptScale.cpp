/*
 * Scales a list of objects once at start so that they fit the screen, using a reference sprite's
 * size and the canvas scale factor. Start finds the canvas and calls Adopt, which either stretches
 * the objects over the screen in the sprite's proportions or scales them by the screen's width. It
 * also appends the application version to a label.
 */
#include "app/screen/AdoptScale.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"

void AdoptScale::Start() {
    if (_readyToUse) return;
    // Set before the canvas is looked for, so a failed search is not repeated by a later Start.
    _readyToUse = true;
    if (_settings.canvas.Get() == nullptr) {
        if (engine::GameObject* named = engine::FindGameObject("Canvas")) {
            _settings.canvas = named->GetComponent<engine::Canvas>();
        }
    }
    if (_settings.canvas.Get() == nullptr) {
        engine::Debug::Log("\t Can't adopt gameObject size, _canvas is null");
        return;
    }
    Adopt();
}

void AdoptScale::Adopt() {
    const engine::Canvas* canvas = _settings.canvas.Get();
    const engine::Image* image = _settings.sprite.Get();
    const engine::Sprite* sprite = image != nullptr ? image->GetSprite().get() : nullptr;
    if (canvas == nullptr || sprite == nullptr) {
        engine::Debug::LogError("AdoptScale on \"" + GetGameObject().Name() +
                                "\" has no canvas or reference sprite");
        return;
    }
    // The scale factor converts the sprite's size from canvas units to screen pixels, comparable
    // with the screen size below.
    const float imageWidth = sprite->TextureRect().width * canvas->ScaleFactor();
    const float imageHeight = sprite->TextureRect().height * canvas->ScaleFactor();
    const auto screenWidth = static_cast<float>(engine::Screen::Width());
    const auto screenHeight = static_cast<float>(engine::Screen::Height());
    // Both sizes are divisors below.
    if (imageWidth <= 0.0f || imageHeight <= 0.0f) return;

    if (_settings.adoptingMethodType == AdoptingMethodType::FillScreenWithImage) {
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        // Enlarges the axis on which the image would overflow and leaves the other at 1. An image
        // of 1000 by 2000 on a screen of 1000 by 1600 gives scaleY 1.25: a full-screen rectangle
        // becomes 1000 by 2000, the image's own proportions.
        if (imageHeight / imageWidth > screenHeight / screenWidth) {
            scaleY = imageHeight * screenWidth / imageWidth / screenHeight;
        } else {
            scaleX = imageWidth * screenHeight / imageHeight / screenWidth;
        }
        const float distortion = _settings.scaleDistortionValue;
        for (const engine::Ref<engine::GameObject>& target : _settings.objectsToAdoptArray) {
            engine::GameObject* object = target.Get();
            engine::RectTransform* rect =
                object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
            if (rect == nullptr) continue;
            // The anchors tie the rectangle to its parent's corners, and the central pivot spreads
            // the overflow evenly to both sides.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 0.5f});
            rect->GetTransform().SetLocalScale({scaleX * distortion, scaleY * distortion, 0.0f});
        }
    } else {
        const float scaleX = screenWidth / imageWidth;
        const float scaleY = imageWidth / imageHeight * scaleX;
        for (const engine::Ref<engine::GameObject>& target : _settings.objectsToAdoptArray) {
            if (engine::GameObject* object = target.Get()) {
                object->GetTransform().SetLocalScale({scaleX, scaleY, 0.0f});
            }
        }
    }
    // The scales are set outright, but this text is appended to, so each run of Adopt adds the
    // version again; the flag in Start keeps it to one.
    if (engine::UILabel* label = _settings.appVersionText.Get()) {
        label->SetText(label->Text() + " " + engine::Application::Version());
    }
}
