#pragma once

#include "engine/scene/Component.h"

namespace content {

// Keeps a row of equal entries (a horizontal list stretched over its parent) inside its parent's width: when
// the active entries and the gaps between them need more room than there is, the row shrinks as a whole, so
// that five goals fit where three do at full size.
class RowFitter : public engine::Component {
public:
    explicit RowFitter(float spacing = 0.0f) : _spacing(spacing) {}
    RowFitter(const RowFitter&) = default;

    void LateUpdate() override;

    // The scale that fits `count` entries of `entryWidth`, `spacing` apart, into `width`: at most 1.
    static float ScaleToFit(int count, float entryWidth, float spacing, float width);

    float _spacing;
};

}  // namespace content
