/*
 * Stores class shapes and objects in two growing lists and hands out positions in them as class
 * indices and NrbfRefs, which lets objects refer to each other in cycles. The Add methods check
 * only class shapes, class indices and value counts, so a caller can add objects first and fill in
 * references later through the mutable Object. The getters find a value by member name through
 * ClassOf and MemberIndex, and throw when it has another type than the one asked for. Validate
 * checks the whole graph, and its result holds only until the next change.
 */
#include "engine/io/NrbfGraph.h"

#include <unordered_set>

#include "engine/io/NrbfError.h"

namespace engine {

const char* NrbfPrimitiveName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: return "Boolean";
        case NrbfPrimitiveType::Int32: return "Int32";
        case NrbfPrimitiveType::Int64: return "Int64";
        case NrbfPrimitiveType::DateTime: return "DateTime";
    }
    // Reached for a value outside the enumerators, such as one cast from a raw number.
    return "unknown";
}

// The held alternative must match exactly: an Int32 does not pass as an Int64, and null passes as
// nothing. A DateTime must also pass its own IsValid.
bool NrbfIsPrimitive(const NrbfValue& value, NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean: return std::holds_alternative<bool>(value);
        case NrbfPrimitiveType::Int32: return std::holds_alternative<std::int32_t>(value);
        case NrbfPrimitiveType::Int64: return std::holds_alternative<std::int64_t>(value);
        case NrbfPrimitiveType::DateTime: {
            const auto* dateTime = std::get_if<NrbfDateTime>(&value);
            return dateTime != nullptr && dateTime->IsValid();
        }
    }
    return false;
}

// Names are compared exactly, case included. ValidateClass rejects duplicate names, so in a stored
// class the first match is the only one.
std::optional<std::size_t> NrbfClassInfo::MemberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return i;
    }
    return std::nullopt;
}

std::uint32_t NrbfGraph::FindOrAddClass(NrbfClassInfo info) {
    for (std::size_t i = 0; i < _classes.size(); ++i) {
        // Equality covers the name, the library and the members with their types and order, so
        // classes that share a name but differ in members get separate entries. Adding one shape
        // twice returns the same index both times.
        if (_classes[i] == info) return static_cast<std::uint32_t>(i);
    }
    return AddClass(std::move(info));
}

std::uint32_t NrbfGraph::AddClass(NrbfClassInfo info) {
    // Checked before it is stored, so a malformed shape throws and leaves the list as it was.
    ValidateClass(info);
    _classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(_classes.size() - 1);
}

NrbfRef NrbfGraph::AddInstance(std::uint32_t classIndex, std::vector<NrbfValue> values) {
    const NrbfClassInfo& info = Class(classIndex);
    // Only the count is checked here: 3 values for a class of 2 members throw at once, while 2
    // values of the wrong type go unnoticed until Validate.
    if (values.size() != info.members.size()) {
        throw NrbfError("class '" + info.name + "' has " + std::to_string(info.members.size()) +
                        " members but " + std::to_string(values.size()) + " values were given");
    }
    return AddObject({NrbfObjectKind::Class, classIndex, {}, {}, std::move(values)});
}

NrbfRef NrbfGraph::AddString(std::string text) {
    // The 0 is a filler, since classIndex has a meaning only for objects of kind Class. Equal
    // texts added twice become two separate objects.
    return AddObject({NrbfObjectKind::String, 0, std::move(text), {}, {}});
}

NrbfRef NrbfGraph::AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements) {
    // The elements are not compared with the type until Validate runs.
    return AddObject({NrbfObjectKind::PrimitiveArray, 0, {}, type, std::move(elements)});
}

NrbfRef NrbfGraph::AddObjectArray(std::vector<NrbfValue> elements) {
    return AddObject({NrbfObjectKind::ObjectArray, 0, {}, {}, std::move(elements)});
}

// No method removes objects, so a ref keeps its meaning as the graph grows; the first object gets
// index 0. Growing the list can move its elements, though, so a C++ reference obtained from Object
// must not be kept across an Add call.
NrbfRef NrbfGraph::AddObject(NrbfObject object) {
    _objects.push_back(std::move(object));
    return NrbfRef{static_cast<std::uint32_t>(_objects.size() - 1)};
}

const NrbfClassInfo& NrbfGraph::Class(std::uint32_t classIndex) const {
    if (classIndex >= _classes.size()) {
        throw NrbfError("class index " + std::to_string(classIndex) + " is out of range");
    }
    return _classes[classIndex];
}

std::uint32_t NrbfGraph::CheckedIndex(NrbfRef ref) const {
    if (ref.index >= _objects.size()) {
        throw NrbfError("object reference " + std::to_string(ref.index) + " is out of range");
    }
    return ref.index;
}

const NrbfObject& NrbfGraph::Object(NrbfRef ref) const { return _objects[CheckedIndex(ref)]; }

NrbfObject& NrbfGraph::Object(NrbfRef ref) { return _objects[CheckedIndex(ref)]; }

const NrbfClassInfo& NrbfGraph::ClassOf(NrbfRef instance) const {
    const NrbfObject& object = Object(instance);
    // The other kinds carry classIndex 0 as a filler, so without this test a string would pass for
    // an instance of the first class.
    if (object.kind != NrbfObjectKind::Class) {
        throw NrbfError("object " + std::to_string(instance.index) + " is not a class instance");
    }
    return Class(object.classIndex);
}

const NrbfValue& NrbfGraph::Member(NrbfRef instance, std::string_view memberName) const {
    const NrbfClassInfo& info = ClassOf(instance);
    const auto index = info.MemberIndex(memberName);
    if (!index) {
        throw NrbfError("class '" + info.name + "' has no member '" + std::string(memberName) + "'");
    }
    // Values are stored in the class's member order, so the index of the name is also the index of
    // the value.
    return Object(instance).values[*index];
}

template <class T>
const T& NrbfGraph::MemberAs(NrbfRef instance, std::string_view memberName, const char* typeName) const {
    const NrbfValue& value = Member(instance, memberName);
    // No conversion takes place: GetInt64 on a member that holds an Int32 throws.
    const T* typed = std::get_if<T>(&value);
    if (typed == nullptr) {
        throw NrbfError("member '" + std::string(memberName) + "' of '" + ClassOf(instance).name +
                        "' is not " + typeName);
    }
    return *typed;
}

bool NrbfGraph::GetBool(NrbfRef instance, std::string_view memberName) const {
    return MemberAs<bool>(instance, memberName, "a Boolean");
}

std::int32_t NrbfGraph::GetInt32(NrbfRef instance, std::string_view memberName) const {
    return MemberAs<std::int32_t>(instance, memberName, "an Int32");
}

std::int64_t NrbfGraph::GetInt64(NrbfRef instance, std::string_view memberName) const {
    return MemberAs<std::int64_t>(instance, memberName, "an Int64");
}

NrbfDateTime NrbfGraph::GetDateTime(NrbfRef instance, std::string_view memberName) const {
    return MemberAs<NrbfDateTime>(instance, memberName, "a DateTime");
}

std::optional<NrbfRef> NrbfGraph::GetRef(NrbfRef instance, std::string_view memberName) const {
    const NrbfValue& value = Member(instance, memberName);
    // Null is tested first because MemberAs would reject it as not being a reference.
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return MemberAs<NrbfRef>(instance, memberName, "a reference");
}

// A string is an object of its own, so the member holds a reference that is followed here. A null
// member gives nothing, while an empty string gives an empty text.
std::optional<std::string> NrbfGraph::GetString(NrbfRef instance, std::string_view memberName) const {
    const auto ref = GetRef(instance, memberName);
    if (!ref) return std::nullopt;
    const NrbfObject& object = Object(*ref);
    if (object.kind != NrbfObjectKind::String) {
        throw NrbfError("member '" + std::string(memberName) + "' of '" + ClassOf(instance).name +
                        "' is not a string");
    }
    return object.text;
}

void NrbfGraph::ValidateClass(const NrbfClassInfo& info) const {
    if (info.name.empty()) throw NrbfError("a class has an empty name");
    // The set holds views into the member names of info, which stay unchanged while it is in use.
    std::unordered_set<std::string_view> names;
    for (const NrbfMember& member : info.members) {
        if (member.name.empty()) throw NrbfError("class '" + info.name + "' has a member with an empty name");
        if (!names.insert(member.name).second) {
            throw NrbfError("class '" + info.name + "' has two members named '" + member.name + "'");
        }
        const NrbfMemberType& type = member.type;
        // A SystemClass member needs only a class name; a Class member must name its library as
        // well.
        const bool needsClassName =
            type.binaryType == NrbfBinaryType::SystemClass || type.binaryType == NrbfBinaryType::Class;
        if (needsClassName && type.className.empty()) {
            throw NrbfError("member '" + member.name + "' of '" + info.name + "' names no class");
        }
        if (type.binaryType == NrbfBinaryType::Class && type.libraryName.empty()) {
            throw NrbfError("member '" + member.name + "' of '" + info.name + "' names no library");
        }
    }
}

void NrbfGraph::ValidateValue(const NrbfValue& value, const NrbfMemberType& type,
                              const std::string& where) const {
    // Primitive members are settled here, before the null test below, so null is never accepted
    // for them.
    if (type.binaryType == NrbfBinaryType::Primitive) {
        if (!NrbfIsPrimitive(value, type.primitiveType)) {
            throw NrbfError(where + " is not a valid " + NrbfPrimitiveName(type.primitiveType));
        }
        return;
    }
    if (std::holds_alternative<std::monostate>(value)) return;  // every reference type may be null
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (ref == nullptr) throw NrbfError(where + " holds a primitive where a reference belongs");
    if (ref->index >= _objects.size()) throw NrbfError(where + " refers to a missing object");
    const NrbfObject& target = _objects[ref->index];
    bool fits = false;
    switch (type.binaryType) {
        case NrbfBinaryType::Object: fits = true; break;
        case NrbfBinaryType::String: fits = target.kind == NrbfObjectKind::String; break;
        case NrbfBinaryType::ObjectArray: fits = target.kind == NrbfObjectKind::ObjectArray; break;
        case NrbfBinaryType::PrimitiveArray:
            fits = target.kind == NrbfObjectKind::PrimitiveArray && target.elementType == type.primitiveType;
            break;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            if (target.kind == NrbfObjectKind::Class) {
                const NrbfClassInfo& info = _classes[target.classIndex];
                // Compared by name and library, not by class index, so instances of two shapes of
                // one class both fit. The match is exact: an instance of any differently named
                // class is refused.
                fits = info.name == type.className && info.libraryName == type.libraryName;
            }
            break;
        // Primitive types have already returned above, so this case is never taken.
        case NrbfBinaryType::Primitive: break;
    }
    if (!fits) throw NrbfError(where + " refers to an object of another type");
}

void NrbfGraph::Validate() const {
    if (!_root || _root->index >= _objects.size()) throw NrbfError("the graph has no root object");
    for (const NrbfClassInfo& info : _classes) ValidateClass(info);
    // Walks the object list instead of following references, so cycles cannot trap it and objects
    // that the root does not reach are checked too. The first problem found throws.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        const NrbfObject& object = _objects[i];
        switch (object.kind) {
            case NrbfObjectKind::Class: {
                const NrbfClassInfo& info = Class(object.classIndex);
                // AddInstance checked this count, but the mutable Object allows values to change
                // size afterwards, and the loop below indexes both lists together.
                if (object.values.size() != info.members.size()) {
                    throw NrbfError("an instance of '" + info.name + "' has the wrong number of values");
                }
                for (std::size_t m = 0; m < info.members.size(); ++m) {
                    ValidateValue(object.values[m], info.members[m].type,
                                  "member '" + info.members[m].name + "' of '" + info.name + "'");
                }
                break;
            }
            case NrbfObjectKind::String: break;
            case NrbfObjectKind::PrimitiveArray: {
                const auto elementType = NrbfMemberType::Primitive(object.elementType);
                for (const NrbfValue& element : object.values) {
                    ValidateValue(element, elementType, "an element of a primitive array");
                }
                break;
            }
            case NrbfObjectKind::ObjectArray: {
                // With the Object type, an element may be null or refer to an object of any kind,
                // but a primitive stored directly in the array is refused.
                const auto elementType = NrbfMemberType::Object();
                for (const NrbfValue& element : object.values) {
                    ValidateValue(element, elementType, "an element of an object array");
                }
                break;
            }
        }
    }
}

}  // namespace engine
