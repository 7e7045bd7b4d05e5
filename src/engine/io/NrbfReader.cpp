/*
 * Turns a byte span into an object graph in one forward pass followed by a fix-up step. A cursor
 * moves through the records: top-level objects are read in a loop, and objects written inside a
 * member or array slot are read by recursion into the same graph. Ids from the stream are mapped
 * to graph indexes as objects appear, while references by id are put aside, since their target may
 * come later. After the end record those slots are filled, the root is set and the graph is
 * validated. A problem throws, so the caller gets a complete graph or none.
 */
#include "engine/io/NrbfReader.h"

#include <string>
#include <unordered_map>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"
#include "engine/io/Utf8.h"

namespace engine {
namespace {

// The cast is well defined for any byte because the enum has a fixed underlying type. A number
// with no case, such as 2, leaves the switch and gives false.
bool IsSupportedPrimitive(std::uint8_t value) {
    switch (static_cast<NrbfPrimitiveType>(value)) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::DateTime: return true;
    }
    return false;
}

// Works like IsSupportedPrimitive: 6 has no case, so it is refused before ReadClassShape stores it
// as a member type.
bool IsSupportedBinaryType(std::uint8_t value) {
    switch (static_cast<NrbfBinaryType>(value)) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::PrimitiveArray: return true;
    }
    return false;
}

// Holds the state of one read. Run consumes the input and moves the graph out, so an instance
// serves a single call.
class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    NrbfGraph Run() {
        const std::int32_t rootId = ReadHeader();
        for (;;) {
            // Tested before ReadByte so that a missing end record gets its own message instead of
            // the one for a record that is cut short.
            if (_pos == _bytes.size()) Fail("the stream ends without an end record");
            const std::size_t recordStart = _pos;
            const std::uint8_t type = ReadByte();
            if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) FailAt("unexpected record type " + std::to_string(type), recordStart);
            ReadObjectRecord(type, 1);
        }
        if (_pos != _bytes.size()) Fail("bytes follow the end record");

        // By now an id is known if its object occurs anywhere in the stream, so forward, backward
        // and cyclic references resolve alike. The saved offset lets an unknown id be reported
        // where the reference stood.
        for (const PendingReference& pending : _pendingReferences) {
            _graph.Object(NrbfRef{pending.objectIndex}).values[pending.valueIndex] =
                NrbfRef{ObjectIndex(pending.id, pending.offset)};
        }
        // The root id follows the one-byte header type, so an unknown root is reported at offset
        // 1.
        _graph.SetRoot(NrbfRef{ObjectIndex(rootId, 1)});
        // Must follow the loop above: until then a slot with a pending reference looks the same as
        // one that holds null.
        _graph.Validate();
        return std::move(_graph);
    }

private:
    // A slot waiting for its target: the two indexes locate the slot, id names the wanted object.
    // Indexes are kept instead of a pointer because the graph goes on growing while entries wait.
    struct PendingReference {
        std::uint32_t objectIndex;
        std::uint32_t valueIndex;
        std::int32_t id;
        std::size_t offset;
    };

    [[noreturn]] void FailAt(const std::string& message, std::size_t offset) const {
        throw NrbfError(message, offset);
    }
    [[noreturn]] void Fail(const std::string& message) const { FailAt(message, _pos); }

    std::size_t Remaining() const { return _bytes.size() - _pos; }

    // Compares with what is left instead of adding count to _pos, so a huge count cannot wrap
    // around.
    void Need(std::size_t count, const char* what) const {
        if (Remaining() < count) Fail(std::string("the stream is cut short in ") + what);
    }

    std::uint8_t ReadByte() {
        Need(1, "a record");
        return _bytes[_pos++];
    }

    // The first byte is the lowest: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Each byte is
    // widened before the shift because an int cannot be shifted by 32 or more. bytes must not
    // exceed 8.
    std::uint64_t ReadLittleEndian(int bytes) {
        Need(static_cast<std::size_t>(bytes), "a number");
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(_bytes[_pos++]) << (8 * i);
        return value;
    }

    std::int32_t ReadInt32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4))); }

    std::int32_t ReadId(const char* what) {
        const std::size_t start = _pos;
        const std::int32_t id = ReadInt32();
        if (id == 0) FailAt(std::string("zero is no valid ") + what, start);
        return id;
    }

    // A count of items that each take at least minBytes of the remaining input.
    std::uint32_t ReadCount(std::size_t minBytes, const char* what) {
        const std::size_t start = _pos;
        const std::int32_t count = ReadInt32();
        if (count < 0) FailAt(std::string("negative ") + what, start);
        // Bounds the count before a caller allocates for it. With minBytes 2 and 11 bytes left, at
        // most 5 items pass. minBytes must not be 0.
        if (static_cast<std::size_t>(count) > Remaining() / minBytes) {
            FailAt(std::string(what) + " " + std::to_string(count) + " exceeds the remaining input", start);
        }
        return static_cast<std::uint32_t>(count);
    }

    std::string ReadString() {
        const std::size_t start = _pos;
        std::uint32_t length = 0;
        // The length comes in groups of seven bits, low group first, and a set high bit means
        // another group follows. AC 02 gives 0x2C | (0x02 << 7) = 300.
        for (int group = 0;; ++group) {
            const std::uint8_t byte = ReadByte();
            // The fifth byte may supply only bits 28 to 30, which caps the length at 2^31 - 1. A
            // set continuation bit also exceeds 0x07, so the loop cannot go on past this byte.
            if (group == 4 && byte > 0x07) FailAt("a string length is out of range", start);
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        // Tested before the string is built, so an overlong length costs no allocation.
        if (length > Remaining()) FailAt("a string runs past the end of the stream", start);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        if (!IsValidUtf8(text)) FailAt("a string is not valid UTF-8", start);
        _pos += length;
        return text;
    }

    NrbfPrimitiveType ReadPrimitiveType() {
        const std::size_t start = _pos;
        const std::uint8_t type = ReadByte();
        if (!IsSupportedPrimitive(type)) FailAt("unsupported primitive type " + std::to_string(type), start);
        return static_cast<NrbfPrimitiveType>(type);
    }

    // The type of each returned expression selects the alternative of NrbfValue, so the cast to
    // std::int64_t decides what is stored as well as the sign.
    NrbfValue ReadPrimitive(NrbfPrimitiveType type) {
        const std::size_t start = _pos;
        switch (type) {
            case NrbfPrimitiveType::Boolean: {
                const std::uint8_t byte = ReadByte();
                if (byte > 1) FailAt("a Boolean is neither 0 nor 1", start);
                return byte == 1;
            }
            case NrbfPrimitiveType::Int32: return ReadInt32();
            case NrbfPrimitiveType::Int64: return static_cast<std::int64_t>(ReadLittleEndian(8));
            case NrbfPrimitiveType::DateTime: {
                const std::uint64_t raw = ReadLittleEndian(8);
                // The mask leaves the ticks non-negative, but 62 bits reach beyond MaxTicks, so
                // the range check is still needed. The two top bits can only be 0 to 3, and each
                // of these is a declared kind.
                NrbfDateTime dateTime{static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFULL),
                                      static_cast<NrbfDateTimeKind>(raw >> 62)};
                if (!dateTime.IsValid()) FailAt("a DateTime is out of range", start);
                return dateTime;
            }
        }
        FailAt("unsupported primitive type", start);
    }

    // Must run before any other record is read. The header takes 17 bytes: the type byte and four
    // 32-bit numbers.
    std::int32_t ReadHeader() {
        if (ReadByte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            FailAt("the stream does not start with a header record", 0);
        }
        const std::int32_t rootId = ReadId("root id");
        ReadInt32();  // header id: carries nothing the reader needs
        const std::int32_t major = ReadInt32();
        const std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        return rootId;
    }

    void ReadLibrary() {
        const std::size_t start = _pos;
        const std::int32_t id = ReadId("library id");
        std::string name = ReadString();
        if (name.empty()) FailAt("a library has an empty name", start);
        // emplace leaves an existing entry alone and returns false, which is how a repeated id is
        // noticed.
        if (!_libraries.emplace(id, std::move(name)).second) {
            FailAt("library id " + std::to_string(id) + " is declared twice", start);
        }
    }

    // Zero needs no test of its own here: ReadLibrary never stores it, so the lookup fails. A
    // library must be declared before the class record that names it, as the lookup is not
    // deferred.
    const std::string& LibraryName(std::int32_t id, std::size_t offset) const {
        const auto found = _libraries.find(id);
        if (found == _libraries.end()) FailAt("library id " + std::to_string(id) + " is not declared", offset);
        return found->second;
    }

    std::uint32_t ObjectIndex(std::int32_t id, std::size_t offset) const {
        const auto found = _objectsById.find(id);
        if (found == _objectsById.end()) FailAt("reference to unknown object id " + std::to_string(id), offset);
        return found->second;
    }

    // Instances, strings and arrays share one map, so an id must be unique across all three.
    void RegisterObject(std::int32_t id, NrbfRef ref, std::size_t offset) {
        if (!_objectsById.emplace(id, ref.index).second) {
            FailAt("object id " + std::to_string(id) + " is used twice", offset);
        }
    }

    static bool IsObjectRecord(std::uint8_t type) {
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject: return true;
            default: return false;
        }
    }

    // The layout is by column: all names, then all type bytes, then the extra details for those
    // types that have any. This is why the members are walked three times, and the details can
    // only be read once the types are known.
    NrbfClassInfo ReadClassShape(bool system) {
        NrbfClassInfo info;
        info.name = ReadString();
        const std::uint32_t count = ReadCount(2, "member count");  // a name and a type byte each
        info.members.resize(count);
        for (NrbfMember& member : info.members) member.name = ReadString();
        for (NrbfMember& member : info.members) {
            const std::size_t start = _pos;
            const std::uint8_t type = ReadByte();
            if (!IsSupportedBinaryType(type)) FailAt("unsupported member type " + std::to_string(type), start);
            member.type.binaryType = static_cast<NrbfBinaryType>(type);
        }
        for (NrbfMember& member : info.members) {
            NrbfMemberType& type = member.type;
            switch (type.binaryType) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray: type.primitiveType = ReadPrimitiveType(); break;
                case NrbfBinaryType::SystemClass: type.className = ReadString(); break;
                case NrbfBinaryType::Class: {
                    type.className = ReadString();
                    const std::size_t start = _pos;
                    type.libraryName = LibraryName(ReadInt32(), start);
                    break;
                }
                default: break;
            }
        }
        // The class's own library id comes after the details of all members. A system class has
        // none, and its libraryName stays empty.
        if (!system) {
            const std::size_t start = _pos;
            info.libraryName = LibraryName(ReadInt32(), start);
        }
        return info;
    }

    // A value in a reference slot: null, a reference resolved once the whole stream is read, or an
    // object written in place. Library records may come first.
    void ReadReferenceSlot(NrbfRef owner, std::uint32_t valueIndex, int depth) {
        // Goes round again only after a library record, where continue applies to the for loop and
        // not to the switch. The other cases return or throw.
        for (;;) {
            const std::size_t start = _pos;
            const std::uint8_t type = ReadByte();
            switch (static_cast<NrbfRecordType>(type)) {
                case NrbfRecordType::BinaryLibrary: ReadLibrary(); continue;
                // The slot was created empty, so null needs no write.
                case NrbfRecordType::ObjectNull: return;
                case NrbfRecordType::MemberReference:
                    _pendingReferences.push_back({owner.index, valueIndex, ReadId("object id"), start});
                    return;
                default:
                    if (!IsObjectRecord(type)) {
                        FailAt("unexpected record type " + std::to_string(type) + " in a member value", start);
                    }
                    // The inner object is read completely before the owner is looked up, so no
                    // reference into the graph is held while nested records add to it.
                    const NrbfRef inner = ReadObjectRecord(type, depth + 1);
                    _graph.Object(owner).values[valueIndex] = inner;
                    return;
            }
        }
    }

    NrbfRef ReadInstance(std::int32_t id, std::uint32_t classIndex, std::size_t start, int depth) {
        const NrbfClassInfo& info = _graph.Class(classIndex);
        const std::size_t memberCount = info.members.size();
        // A member takes at least one byte, so this bounds the allocation below. It is needed for
        // each instance, not just each shape, because a short ClassWithId record can reuse a shape
        // with many members.
        if (memberCount > Remaining()) FailAt("the stream is cut short in the members of '" + info.name + "'", start);
        const NrbfRef ref = _graph.AddInstance(classIndex, std::vector<NrbfValue>(memberCount));
        // Registered before its members are read, so an object nested inside it cannot take the
        // same id.
        RegisterObject(id, ref, start);
        for (std::uint32_t m = 0; m < memberCount; ++m) {
            // Looked up anew for each member, because an object nested in an earlier one may have
            // added classes to the graph.
            const NrbfMemberType& type = _graph.Class(classIndex).members[m].type;
            if (type.binaryType == NrbfBinaryType::Primitive) {
                const NrbfValue value = ReadPrimitive(type.primitiveType);
                _graph.Object(ref).values[m] = value;
            } else {
                ReadReferenceSlot(ref, m, depth);
            }
        }
        return ref;
    }

    // Expects the type byte to be consumed already, so the record starts one byte back. Returns
    // with the cursor just after the object and everything written inside it.
    NrbfRef ReadObjectRecord(std::uint8_t type, int depth) {
        const std::size_t start = _pos - 1;
        // A top-level object has depth 1 and each level written in place adds one, so 64 levels
        // pass and the 65th throws. This bounds the recursion through ReadReferenceSlot.
        if (depth > NrbfReader::MaxNesting) FailAt("objects are nested too deeply", start);
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::ClassWithId: {
                const std::int32_t id = ReadId("object id");
                const std::int32_t metadataId = ReadId("metadata id");
                // The metadata id is the object id of an earlier instance whose record spelled out
                // the shape. It is resolved at once, so that record must come first.
                const auto found = _classesByMetadataId.find(metadataId);
                if (found == _classesByMetadataId.end()) {
                    FailAt("class metadata id " + std::to_string(metadataId) + " is not known", start);
                }
                return ReadInstance(id, found->second, start, depth);
            }
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: {
                const std::int32_t id = ReadId("object id");
                const bool system = type == static_cast<std::uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes);
                const std::uint32_t classIndex = _graph.AddClass(ReadClassShape(system));
                // Stored before the members are read, so a nested object can already reuse the
                // shape. The result of emplace can be ignored: a repeated id throws when
                // ReadInstance registers the object.
                _classesByMetadataId.emplace(id, classIndex);
                return ReadInstance(id, classIndex, start, depth);
            }
            case NrbfRecordType::BinaryObjectString: {
                const std::int32_t id = ReadId("object id");
                const NrbfRef ref = _graph.AddString(ReadString());
                RegisterObject(id, ref, start);
                return ref;
            }
            case NrbfRecordType::ArraySinglePrimitive: {
                const std::int32_t id = ReadId("object id");
                const std::size_t lengthStart = _pos;
                const std::int32_t length = ReadInt32();
                const NrbfPrimitiveType elementType = ReadPrimitiveType();
                // ReadCount does not fit here, since the element size is known only after the type
                // byte that follows the length. With 10 bytes left, an Int32 array may have at
                // most 2 elements.
                if (length < 0 ||
                    static_cast<std::size_t>(length) > Remaining() / NrbfPrimitiveSize(elementType)) {
                    FailAt("array length " + std::to_string(length) + " does not fit the input", lengthStart);
                }
                std::vector<NrbfValue> elements;
                elements.reserve(static_cast<std::size_t>(length));
                for (std::int32_t i = 0; i < length; ++i) elements.push_back(ReadPrimitive(elementType));
                const NrbfRef ref = _graph.AddPrimitiveArray(elementType, std::move(elements));
                RegisterObject(id, ref, start);
                return ref;
            }
            case NrbfRecordType::ArraySingleObject: {
                const std::int32_t id = ReadId("object id");
                const std::uint32_t length = ReadCount(1, "array length");
                // The array is added with null elements first, so that ReadReferenceSlot has slots
                // to fill or to note as pending.
                const NrbfRef ref = _graph.AddObjectArray(std::vector<NrbfValue>(length));
                RegisterObject(id, ref, start);
                for (std::uint32_t i = 0; i < length; ++i) ReadReferenceSlot(ref, i, depth);
                return ref;
            }
            default: break;
        }
        FailAt("unexpected record type " + std::to_string(type), start);
    }

    // Not owned: the caller's buffer must stay alive while Run works.
    std::span<const std::uint8_t> _bytes;
    // Never passes the end of _bytes, because each advance follows a length check. Remaining
    // relies on this, as its subtraction is unsigned.
    std::size_t _pos = 0;
    NrbfGraph _graph;
    // Maps ids from the stream to graph indexes; the two numberings are independent.
    std::unordered_map<std::int32_t, std::uint32_t> _objectsById;
    // Maps the id of the object that described a shape to the class index in the graph.
    std::unordered_map<std::int32_t, std::uint32_t> _classesByMetadataId;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::vector<PendingReference> _pendingReferences;
};

}  // namespace

NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes) { return StreamReader(bytes).Run(); }

}  // namespace engine
