#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/io/JsonRecord.h"
#include "services/config/AConfigData.h"
#include "services/config/GameConfigDebug.h"
#include "services/config/GameConfigurationTracker.h"
#include "services/config/IGenericServerDataParser.h"

namespace OrvModules::GameConfiguration {

// Parses a configuration document of type T (a generated AConfigData with its JsonFields) and makes it the
// current document. Throws engine::JsonRecordError when the text is not such a document.
template <class T>
std::shared_ptr<T> ParseConfigDocument(const std::string& text) {
    auto document = std::make_shared<T>();
    engine::JsonRecord::ReadText(text, *document);
    document->OnAfterDeserialize();
    AConfigData::SetCurrent(document);
    return document;
}

// Parses a document, reports its variant to the configuration tracker and hands it to the caller's action.
template <class T>
class JsonDataParser final : public IGenericServerDataParser {
public:
    using Action = std::function<void(std::shared_ptr<T>)>;

    JsonDataParser(Action action, std::shared_ptr<GameConfigurationTracker> tracker)
        : _action(std::move(action)), _tracker(std::move(tracker)) {}

    bool ParseAndReport(const std::string& text) override {
        std::shared_ptr<T> document;
        try {
            document = ParseConfigDocument<T>(text);
        } catch (const engine::JsonRecordError& error) {
            GameConfigDebug::LogError(std::string("The configuration document cannot be read: ") +
                                      error.what());
            return false;
        }
        if (_tracker) _tracker->SetCurrentConfig(document->variant);
        if (_action) _action(std::move(document));
        return true;
    }

private:
    Action _action;
    std::shared_ptr<GameConfigurationTracker> _tracker;
};

}  // namespace OrvModules::GameConfiguration
