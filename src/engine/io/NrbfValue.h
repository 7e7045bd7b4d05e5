#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The primitive types this implementation of the binary record format carries. The numbers are the
// format's own; any other primitive type is rejected by the reader.
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Int64 = 9,
    DateTime = 13,
};

// How a class member is typed in the member type information. StringArray (6) is not supported.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    PrimitiveArray = 7,
};

enum class NrbfDateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// The format's 64-bit date-time: 100 ns ticks since 0001-01-01 in the low 62 bits, the kind in the top two.
struct NrbfDateTime {
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    NrbfDateTimeKind kind = NrbfDateTimeKind::Unspecified;

    bool IsValid() const { return ticks >= 0 && ticks <= MaxTicks; }
    bool operator==(const NrbfDateTime&) const = default;
};

// Index of an object (class instance, string or array) inside its NrbfGraph.
struct NrbfRef {
    std::uint32_t index = 0;
    bool operator==(const NrbfRef&) const = default;
};

// A member or array element: null (monostate), a primitive, or a reference to another object of the graph.
using NrbfValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, NrbfDateTime, NrbfRef>;

struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                                       // SystemClass and Class only
    std::string libraryName;                                     // Class only

    static NrbfMemberType Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
    static NrbfMemberType String() { return {NrbfBinaryType::String, {}, {}, {}}; }
    static NrbfMemberType Object() { return {NrbfBinaryType::Object, {}, {}, {}}; }
    static NrbfMemberType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, {}, std::move(name), {}};
    }
    static NrbfMemberType Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, {}, std::move(name), std::move(library)};
    }
    static NrbfMemberType ObjectArray() { return {NrbfBinaryType::ObjectArray, {}, {}, {}}; }
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType type) {
        return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
    }

    bool operator==(const NrbfMemberType&) const = default;
};

// Size in bytes of a primitive value in the stream.
inline std::size_t NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: return 1;
        case NrbfPrimitiveType::Int32: return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::DateTime: return 8;
    }
    return 0;
}

const char* NrbfPrimitiveName(NrbfPrimitiveType type);

// Whether a value is a primitive of exactly this type (and, for a date-time, a valid one).
bool NrbfIsPrimitive(const NrbfValue& value, NrbfPrimitiveType type);

}  // namespace engine
