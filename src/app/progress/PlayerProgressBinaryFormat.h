#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/progress/EvilPlayerProgressContainer.h"

// The progress file's format: one EvilPlayerProgressContainer as the single root of a binary record stream
// [MS-NRBF], its 34 members in declaration order, each list as a reference to the platform's generic list of
// 32-bit integers (or null), date-times as the format's 64-bit date-time.
class PlayerProgressBinaryFormat {
public:
    static constexpr std::string_view ClassName = "EvilPlayerProgressContainer";
    // The code library the written class record names. Reading accepts any library name.
    static constexpr std::string_view LibraryName =
        "ReefPop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<std::uint8_t> Write(const EvilPlayerProgressContainer& record);

    // Members are matched by name, in whatever order and with whatever further members the writer gave them.
    // Throws engine::IoError when the bytes are no conforming stream, its root is no progress record, or one
    // of the 34 members is missing or of another type.
    static EvilPlayerProgressContainer Read(std::span<const std::uint8_t> bytes);

private:
    // The members as a tuple of (name, pointer to member), in the file's order.
    static constexpr auto Members();
};
