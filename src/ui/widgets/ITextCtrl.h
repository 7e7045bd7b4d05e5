#pragma once

#include <string>

#include "core/singleton/IReadyToUse.h"

// A text that can be read and written, and that reports through the readiness registry when it can take
// values.
class ITextCtrl : public IReadyToUse {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;

protected:
    ITextCtrl() = default;
    ITextCtrl(const ITextCtrl&) = default;
    ITextCtrl& operator=(const ITextCtrl&) = default;
};
