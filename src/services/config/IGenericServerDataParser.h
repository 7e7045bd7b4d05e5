#pragma once

#include <string>

namespace OrvModules::GameConfiguration {

// Turns a configuration document's text into the caller's document type and hands it on.
class IGenericServerDataParser {
public:
    virtual ~IGenericServerDataParser() = default;
    // False (logged) when the text is not a document of the type; nothing is handed on then.
    virtual bool ParseAndReport(const std::string& text) = 0;
};

}  // namespace OrvModules::GameConfiguration
