#pragma once

#include <cstdint>

namespace engine {

// Record type numbers of the binary record format that the writer emits and the reader accepts.
// The format knows more (method calls, string arrays, runs of nulls, boxed primitives); those are
// rejected as unsupported.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};

}  // namespace engine
