/*
 * Turns an object graph into a byte stream, starting at the root and working through a queue.
 * Writing an object gives ids to the objects it refers to and queues them, except that a string is
 * written on the spot when first met. An id of 0 marks an object not yet met, so shared objects
 * are written once and cycles end. A class shape is spelled out with its first instance, and later
 * instances point back to that one. Objects the root does not lead to are not written.
 */
#include "engine/io/NrbfWriter.h"

#include <deque>
#include <limits>
#include <map>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {
namespace {

// Holds the state of one write. It keeps a reference to the graph, which must outlive it and stay
// unchanged, since the id tables are sized from its counts.
class StreamWriter {
public:
    explicit StreamWriter(const NrbfGraph& graph)
        : _graph(graph), _objectIds(graph.ObjectCount(), 0), _classMetadataIds(graph.ClassCount(), 0) {}

    std::vector<std::uint8_t> Run() {
        // Comes before any output because the code below takes values with std::get, which throws
        // std::bad_variant_access if a value does not match its declared type.
        _graph.Validate();
        const NrbfRef root = *_graph.Root();
        // The root needs its id before the header, which names it. As the first id handed out, it
        // is 1.
        const std::int32_t rootId = AssignId(root);
        _pending.push_back(root);

        WriteRecordType(NrbfRecordType::SerializedStreamHeader);
        WriteInt32(rootId);
        WriteInt32(-1);  // header id
        WriteInt32(1);   // major version
        WriteInt32(0);   // minor version

        // A queue instead of recursion keeps the call stack flat for long chains of objects. It
        // also keeps nesting low: the reader counts depth 1 for a queued object and 2 for a string
        // inside it, well under NrbfReader::MaxNesting.
        while (!_pending.empty()) {
            const NrbfRef next = _pending.front();
            _pending.pop_front();
            WriteObject(next);
        }
        WriteRecordType(NrbfRecordType::MessageEnd);
        return std::move(_out);
    }

private:
    // Objects and libraries draw from the same counter, so their ids never coincide. It stops
    // before the largest value is handed out, which keeps the increment from overflowing.
    std::int32_t NextId() {
        if (_nextId == std::numeric_limits<std::int32_t>::max()) throw NrbfError("too many objects");
        return _nextId++;
    }
    // To be called once per object: a second call would change an id that earlier records may
    // already contain.
    std::int32_t AssignId(NrbfRef ref) { return _objectIds[ref.index] = NextId(); }

    void WriteByte(std::uint8_t value) { _out.push_back(value); }
    void WriteRecordType(NrbfRecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }

    // Lowest byte first, the order ReadLittleEndian expects: 300 in 4 bytes becomes 2C 01 00 00.
    void WriteUInt64(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void WriteInt32(std::int32_t value) { WriteUInt64(static_cast<std::uint32_t>(value), 4); }
    void WriteCount(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw NrbfError("a member list or array is too long for the format");
        }
        WriteInt32(static_cast<std::int32_t>(count));
    }

    void WriteString(const std::string& text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw NrbfError("a string is too long for the format");
        }
        // Length as 7-bit groups, low group first, high bit set while more follow.
        auto length = static_cast<std::uint32_t>(text.size());
        // For 300 the first group is 0x2C with the high bit set, AC, and the rest is 02. Testing
        // at the end makes an empty string still write its single length byte 0.
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) group |= 0x80;
            WriteByte(group);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    void WritePrimitive(const NrbfValue& value, NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: WriteByte(std::get<bool>(value) ? 1 : 0); break;
            case NrbfPrimitiveType::Int32: WriteInt32(std::get<std::int32_t>(value)); break;
            case NrbfPrimitiveType::Int64:
                WriteUInt64(static_cast<std::uint64_t>(std::get<std::int64_t>(value)), 8);
                break;
            case NrbfPrimitiveType::DateTime: {
                const auto& dateTime = std::get<NrbfDateTime>(value);
                // The two parts cannot overlap, because a valid tick count is at most MaxTicks,
                // which is below 2^62.
                WriteUInt64(static_cast<std::uint64_t>(dateTime.ticks) |
                                (static_cast<std::uint64_t>(dateTime.kind) << 62),
                            8);
                break;
            }
        }
    }

    // Writes a library record on first use of a name, so it may only be called between records,
    // never in the middle of one.
    std::int32_t LibraryId(const std::string& libraryName) {
        auto found = _libraryIds.find(libraryName);
        if (found != _libraryIds.end()) return found->second;
        const std::int32_t id = NextId();
        _libraryIds.emplace(libraryName, id);
        WriteRecordType(NrbfRecordType::BinaryLibrary);
        WriteInt32(id);
        WriteString(libraryName);
        return id;
    }

    // The object must have its id already, from Run or from WriteReference.
    void WriteStringObject(NrbfRef ref) {
        WriteRecordType(NrbfRecordType::BinaryObjectString);
        WriteInt32(_objectIds[ref.index]);
        WriteString(_graph.Object(ref).text);
    }

    // A value in a reference slot: null, a string written in place the first time, or a reference
    // to an object that is written later.
    void WriteReference(const NrbfValue& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            WriteRecordType(NrbfRecordType::ObjectNull);
            return;
        }
        const NrbfRef ref = std::get<NrbfRef>(value);
        // Zero means first contact. The id is assigned before anything is written or queued, so an
        // object that refers to itself finds a nonzero id and gets a plain reference.
        if (_objectIds[ref.index] == 0) {
            AssignId(ref);
            if (_graph.Object(ref).kind == NrbfObjectKind::String) {
                WriteStringObject(ref);
                return;
            }
            // Queued just once, at the moment its id is assigned. The reference written below
            // points forward, which the reader allows.
            _pending.push_back(ref);
        }
        WriteRecordType(NrbfRecordType::MemberReference);
        WriteInt32(_objectIds[ref.index]);
    }

    void WriteClassShape(const NrbfClassInfo& info, std::int32_t objectId) {
        // Libraries must be declared before the record that names them.
        std::map<std::string, std::int32_t> memberLibraries;
        for (const NrbfMember& member : info.members) {
            if (member.type.binaryType == NrbfBinaryType::Class) {
                memberLibraries[member.type.libraryName] = LibraryId(member.type.libraryName);
            }
        }
        // Obtained before the record type is written, as LibraryId may emit a record of its own.
        // The 0 for a system class is never written.
        const std::int32_t ownLibrary = info.IsSystem() ? 0 : LibraryId(info.libraryName);

        WriteRecordType(info.IsSystem() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                        : NrbfRecordType::ClassWithMembersAndTypes);
        WriteInt32(objectId);
        WriteString(info.name);
        WriteCount(info.members.size());
        // Names, type bytes and type details go out in separate passes, in the column order that
        // ReadClassShape reads.
        for (const NrbfMember& member : info.members) WriteString(member.name);
        for (const NrbfMember& member : info.members) WriteByte(static_cast<std::uint8_t>(member.type.binaryType));
        for (const NrbfMember& member : info.members) {
            const NrbfMemberType& type = member.type;
            switch (type.binaryType) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray: WriteByte(static_cast<std::uint8_t>(type.primitiveType)); break;
                case NrbfBinaryType::SystemClass: WriteString(type.className); break;
                case NrbfBinaryType::Class:
                    WriteString(type.className);
                    // The lookup cannot miss, because the first loop entered the library of each
                    // Class member.
                    WriteInt32(memberLibraries.at(type.libraryName));
                    break;
                default: break;
            }
        }
        if (!info.IsSystem()) WriteInt32(ownLibrary);
    }

    void WriteObject(NrbfRef ref) {
        const NrbfObject& object = _graph.Object(ref);
        const std::int32_t id = _objectIds[ref.index];
        switch (object.kind) {
            case NrbfObjectKind::String: WriteStringObject(ref); break;
            case NrbfObjectKind::Class: {
                const NrbfClassInfo& info = _graph.Class(object.classIndex);
                // A reference into the table, so the assignment below marks the shape as described
                // for later instances.
                std::int32_t& metadataId = _classMetadataIds[object.classIndex];
                // If objects 1 and 4 share a class, object 1 carries the full shape and object 4
                // writes only its own id and metadata id 1.
                if (metadataId == 0) {
                    WriteClassShape(info, id);
                    metadataId = id;
                } else {
                    WriteRecordType(NrbfRecordType::ClassWithId);
                    WriteInt32(id);
                    WriteInt32(metadataId);
                }
                // The values follow in member order. A primitive has no type byte in front, since
                // the shape already gives its type, while other members start with a record type.
                for (std::size_t m = 0; m < info.members.size(); ++m) {
                    const NrbfMemberType& type = info.members[m].type;
                    if (type.binaryType == NrbfBinaryType::Primitive) {
                        WritePrimitive(object.values[m], type.primitiveType);
                    } else {
                        WriteReference(object.values[m]);
                    }
                }
                break;
            }
            case NrbfObjectKind::PrimitiveArray:
                WriteRecordType(NrbfRecordType::ArraySinglePrimitive);
                WriteInt32(id);
                // The length goes before the element type, the order in which the reader takes
                // them.
                WriteCount(object.values.size());
                WriteByte(static_cast<std::uint8_t>(object.elementType));
                for (const NrbfValue& element : object.values) WritePrimitive(element, object.elementType);
                break;
            case NrbfObjectKind::ObjectArray:
                WriteRecordType(NrbfRecordType::ArraySingleObject);
                WriteInt32(id);
                WriteCount(object.values.size());
                for (const NrbfValue& element : object.values) WriteReference(element);
                break;
        }
    }

    const NrbfGraph& _graph;
    std::vector<std::uint8_t> _out;
    std::vector<std::int32_t> _objectIds;         // 0 while not yet met
    std::vector<std::int32_t> _classMetadataIds;  // id of the object that described the shape, 0 if none yet
    std::map<std::string, std::int32_t> _libraryIds;
    // Objects that have an id but no record yet, in the order they were met.
    std::deque<NrbfRef> _pending;
    std::int32_t _nextId = 1;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfGraph& graph) { return StreamWriter(graph).Run(); }

}  // namespace engine
