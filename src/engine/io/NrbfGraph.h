#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/NrbfValue.h"

namespace engine {

struct NrbfMember {
    std::string name;
    NrbfMemberType type;

    bool operator==(const NrbfMember&) const = default;
};

// The shape of a class as the stream describes it once and its later instances share.
struct NrbfClassInfo {
    std::string name;
    std::string libraryName;  // empty for a system class (one of the platform's own libraries)
    std::vector<NrbfMember> members;

    bool IsSystem() const { return libraryName.empty(); }
    std::optional<std::size_t> MemberIndex(std::string_view memberName) const;

    bool operator==(const NrbfClassInfo&) const = default;
};

enum class NrbfObjectKind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };

struct NrbfObject {
    NrbfObjectKind kind = NrbfObjectKind::Class;
    std::uint32_t classIndex = 0;                                  // Class
    std::string text;                                              // String
    NrbfPrimitiveType elementType = NrbfPrimitiveType::Int32;      // PrimitiveArray
    std::vector<NrbfValue> values;                                 // members in class order, or elements
};

// An object graph in the binary record format's model: class shapes, objects that refer to each other
// by NrbfRef (cycles are fine), and one root. The writer turns it into bytes, the reader builds it back.
class NrbfGraph {
public:
    std::uint32_t AddClass(NrbfClassInfo info);
    // The index of an equal shape added before, so that instances share it, or a new one.
    std::uint32_t FindOrAddClass(NrbfClassInfo info);
    NrbfRef AddInstance(std::uint32_t classIndex, std::vector<NrbfValue> values);
    NrbfRef AddString(std::string text);
    NrbfRef AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements);
    NrbfRef AddObjectArray(std::vector<NrbfValue> elements);

    void SetRoot(NrbfRef root) { _root = root; }
    std::optional<NrbfRef> Root() const { return _root; }

    std::size_t ClassCount() const { return _classes.size(); }
    std::size_t ObjectCount() const { return _objects.size(); }
    const NrbfClassInfo& Class(std::uint32_t classIndex) const;
    const NrbfObject& Object(NrbfRef ref) const;
    // Mutable access, for filling in references after their targets exist.
    NrbfObject& Object(NrbfRef ref);

    // Typed look-ups on a class instance; each throws NrbfError naming the class and member when the
    // object is no instance, the member is missing or holds another type.
    const NrbfClassInfo& ClassOf(NrbfRef instance) const;
    const NrbfValue& Member(NrbfRef instance, std::string_view memberName) const;
    bool GetBool(NrbfRef instance, std::string_view memberName) const;
    std::int32_t GetInt32(NrbfRef instance, std::string_view memberName) const;
    std::int64_t GetInt64(NrbfRef instance, std::string_view memberName) const;
    NrbfDateTime GetDateTime(NrbfRef instance, std::string_view memberName) const;
    std::optional<std::string> GetString(NrbfRef instance, std::string_view memberName) const;
    // The referenced object of a member, or nothing when it is null.
    std::optional<NrbfRef> GetRef(NrbfRef instance, std::string_view memberName) const;

    // Checks the whole graph: every class shape is well formed, every value fits its member type or
    // array, every reference points into the graph and the root is set. Throws NrbfError otherwise.
    void Validate() const;

private:
    NrbfRef AddObject(NrbfObject object);
    std::uint32_t CheckedIndex(NrbfRef ref) const;
    void ValidateClass(const NrbfClassInfo& info) const;
    void ValidateValue(const NrbfValue& value, const NrbfMemberType& type, const std::string& where) const;
    template <class T>
    const T& MemberAs(NrbfRef instance, std::string_view memberName, const char* typeName) const;

    std::vector<NrbfClassInfo> _classes;
    std::vector<NrbfObject> _objects;
    std::optional<NrbfRef> _root;
};

}  // namespace engine
