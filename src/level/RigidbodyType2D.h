#pragma once

#include <string_view>

// The 2D body types as level files name them. Any text other than "Dynamic" and "Kinematic" (also an
// empty one, or another spelling) is a static body.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

constexpr RigidbodyType2D RigidbodyType2DFromText(std::string_view text) {
    if (text == "Dynamic") return RigidbodyType2D::Dynamic;
    if (text == "Kinematic") return RigidbodyType2D::Kinematic;
    return RigidbodyType2D::Static;
}
