#pragma once

// A receiver of a named-state button's press and release.
class IBtn {
public:
    virtual ~IBtn() = default;
    virtual void Pressed() = 0;
    virtual void Released() = 0;
};
