#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes a layout group gives its object, overriding what the object's graphics and groups would ask for; a
// negative value leaves that size to them. With IgnoreLayout the parent group skips the object.
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { _minWidth = width; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float height) { _minHeight = height; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    // Shares of the space left over that the object takes.
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float width) { _flexibleWidth = width; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float height) { _flexibleHeight = height; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

}  // namespace engine
