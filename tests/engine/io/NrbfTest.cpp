/*
 * Checks the reader, writer and object graph for a binary object format against streams put
 * together by hand. SampleGraph and SampleBytes describe the same record, one as objects and one
 * as bytes, so a change to either must be matched in the other. Writing is compared with those
 * bytes, reading is checked by member, and the two are then chained into a round trip. The
 * remaining tests feed cut, malformed or overly nested streams and inconsistent graphs, and expect
 * an NrbfError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfInt32List.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

using namespace engine;

namespace {

// Builds expected streams byte by byte, independently of the writer.
struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& U8(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    // Little-endian, low byte first: 0x0102 with a count of 4 becomes 02 01 00 00.
    Bytes& U64(std::uint64_t value, int count = 8) {
        for (int i = 0; i < count; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    // Goes through uint32 first so a negative value keeps its 32-bit pattern: -1 becomes four FF
    // bytes.
    Bytes& I32(std::int32_t value) { return U64(static_cast<std::uint32_t>(value), 4); }
    // The length prefix holds seven bits per byte, low group first, with the top bit set while
    // more follow: 300 gives AC 02. The do-while makes an empty string still write one zero byte.
    Bytes& Str(std::string_view text) {
        std::size_t length = text.size();
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) group |= 0x80;
            data.push_back(group);
        } while (length != 0);
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // Record type 0, then the root object's id, the header id -1 and format version 1.0, 17 bytes
    // in all.
    Bytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
};

constexpr auto Int32 = NrbfPrimitiveType::Int32;

// A record shaped like the progress record: primitives of every supported type, a string, two lists
// (so the second instance refers to the first one's shape) and a null list.
NrbfGraph SampleGraph() {
    NrbfGraph graph;
    NrbfClassInfo info;
    info.name = "C";
    info.libraryName = "L";
    info.members = {
        {"a", NrbfMemberType::Primitive(Int32)},
        {"s", NrbfMemberType::String()},
        {"l1", NrbfInt32List::MemberType()},
        {"l2", NrbfInt32List::MemberType()},
        {"n", NrbfInt32List::MemberType()},
        {"b", NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean)},
        {"d", NrbfMemberType::Primitive(NrbfPrimitiveType::DateTime)},
        {"big", NrbfMemberType::Primitive(NrbfPrimitiveType::Int64)},
    };
    const std::uint32_t classIndex = graph.AddClass(info);
    const NrbfRef text = graph.AddString("hi");
    const std::vector<std::int32_t> five{5};
    const NrbfRef l1 = NrbfInt32List::Add(graph, five);
    const NrbfRef l2 = NrbfInt32List::Add(graph, {});
    // Values stand in the order of info.members, and std::monostate is the null reference for "n".
    const NrbfRef root =
        graph.AddInstance(classIndex, {std::int32_t{7}, text, l1, l2, std::monostate{}, true,
                                       NrbfDateTime{1, NrbfDateTimeKind::Utc}, std::int64_t{-2}});
    graph.SetRoot(root);
    return graph;
}

// The full class record of a list: id, name, three member names, their types (7 for a primitive
// array, 0 for a primitive) and the element type 8, Int32, for each. The member values are left to
// the caller.
Bytes ListShape(std::int32_t id) {
    return Bytes{}
        .U8(4).I32(id).Str(NrbfInt32List::ClassName).I32(3).Str("_items").Str("_size").Str("_version")
        .U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
}

// Ids are handed out as the writer meets things: root 1, library 2, string 3, lists 4 and 5, their
// arrays 6 and 7. Changing the sample's members shifts these numbers.
Bytes SampleBytes() {
    Bytes b;
    b.Header();
    b.U8(12).I32(2).Str("L");
    b.U8(5).I32(1).Str("C").I32(8);
    for (const char* name : {"a", "s", "l1", "l2", "n", "b", "d", "big"}) b.Str(name);
    // One type byte per member, in the order of the names: 0 primitive, 1 string, 3 system class.
    for (std::uint8_t type : {0, 1, 3, 3, 3, 0, 0, 0}) b.U8(type);
    // Extra type details follow in member order: 8 is the Int32 of "a", then come the three list
    // class names. "s" has none, as a string needs no further description.
    b.U8(8).Str(NrbfInt32List::ClassName).Str(NrbfInt32List::ClassName).Str(NrbfInt32List::ClassName);
    // Boolean, DateTime and Int64 for the last three members, then the id of the class's library.
    b.U8(1).U8(13).U8(9).I32(2);
    // Member values: primitives in place, the string in place, lists by reference.
    b.I32(7).U8(6).I32(3).Str("hi").U8(9).I32(4).U8(9).I32(5).U8(10).U8(1);
    // A date-time packs its kind into the top two bits above 62 bits of ticks, so one tick in UTC
    // is 1 plus bit 62.
    b.U64(1 | (1ULL << 62)).U64(static_cast<std::uint64_t>(std::int64_t{-2}));
    b.Append(ListShape(4)).U8(9).I32(6).I32(1).I32(0);
    // Record type 1 gives only its own id 5 and the id 4 of the object whose shape it reuses, so
    // no names or types are repeated.
    b.U8(1).I32(5).I32(4).U8(9).I32(7).I32(0).I32(0);
    // The arrays come after both lists: id, length, element type 8, then the elements. The empty
    // one ends after its type.
    b.U8(15).I32(6).I32(1).U8(8).I32(5);
    b.U8(15).I32(7).I32(0).U8(8);
    b.U8(11);
    return b;
}

// A root class "R" (library "L") with one member of the given type, followed by the given value bytes.
Bytes OneMemberStream(std::uint8_t binaryType, const Bytes& additionalInfo, const Bytes& value) {
    // Ids 1 and 2 are used by the root and its library, so value bytes that define an object start
    // at 3. No end record is added; callers append one when the stream should be complete.
    Bytes b;
    b.Header().U8(12).I32(2).Str("L").U8(5).I32(1).Str("R").I32(1).Str("m").U8(binaryType);
    return b.Append(additionalInfo).I32(2).Append(value);
}

Bytes Int32Stream(const Bytes& value) { return OneMemberStream(0, Bytes{}.U8(8), value); }

}  // namespace

TEST(NrbfWriter, WritesTheDocumentedLayout) {
    EXPECT_EQ(NrbfWriter::Write(SampleGraph()), SampleBytes().data);
}

TEST(NrbfReader, ReadsBackEveryMemberOfAWrittenRecord) {
    const NrbfGraph graph = NrbfReader::Read(NrbfWriter::Write(SampleGraph()));
    const NrbfRef root = *graph.Root();
    EXPECT_EQ(graph.ClassOf(root).name, "C");
    EXPECT_EQ(graph.ClassOf(root).libraryName, "L");
    EXPECT_EQ(graph.GetInt32(root, "a"), 7);
    EXPECT_EQ(graph.GetString(root, "s"), "hi");
    EXPECT_EQ(NrbfInt32List::Read(graph, *graph.GetRef(root, "l1")), std::vector<std::int32_t>{5});
    EXPECT_TRUE(NrbfInt32List::Read(graph, *graph.GetRef(root, "l2")).empty());
    // A null member gives an empty optional, which differs from "l2", a list that exists but has
    // no elements.
    EXPECT_FALSE(graph.GetRef(root, "n").has_value());
    EXPECT_TRUE(graph.GetBool(root, "b"));
    EXPECT_EQ(graph.GetDateTime(root, "d"), (NrbfDateTime{1, NrbfDateTimeKind::Utc}));
    EXPECT_EQ(graph.GetInt64(root, "big"), -2);
    // Reading and writing again gives the same bytes.
    EXPECT_EQ(NrbfWriter::Write(graph), SampleBytes().data);
}

TEST(NrbfReader, SharedAndCyclicReferencesSurviveARoundTrip) {
    NrbfGraph graph;
    const std::uint32_t node = graph.AddClass({"Node", "L",
                                               {{"next", NrbfMemberType::Object()},
                                                {"label", NrbfMemberType::String()},
                                                {"items", NrbfMemberType::ObjectArray()}}});
    const NrbfRef label = graph.AddString("shared");
    const NrbfRef items = graph.AddObjectArray({label, std::monostate{}, label});
    // The second node does not exist yet, so "next" starts as null and is patched below to close
    // the cycle.
    const NrbfRef first = graph.AddInstance(node, {std::monostate{}, label, items});
    const NrbfRef second = graph.AddInstance(node, {first, label, std::monostate{}});
    graph.Object(first).values[0] = second;
    graph.SetRoot(first);

    const NrbfGraph back = NrbfReader::Read(NrbfWriter::Write(graph));
    const NrbfRef root = *back.Root();
    const NrbfRef next = *back.GetRef(root, "next");
    EXPECT_EQ(back.GetRef(next, "next"), root);
    // Comparing references, not text: both nodes must share one string object after reading
    // instead of getting equal copies.
    EXPECT_EQ(back.GetRef(next, "label"), back.GetRef(root, "label"));
    const NrbfObject& array = back.Object(*back.GetRef(root, "items"));
    ASSERT_EQ(array.values.size(), 3u);
    EXPECT_EQ(array.values[0], NrbfValue(*back.GetRef(root, "label")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(array.values[1]));
    EXPECT_EQ(array.values[2], array.values[0]);
}

TEST(NrbfReader, RejectsEveryTruncationOfAValidStream) {
    const std::vector<std::uint8_t> full = SampleBytes().data;
    // Stops one short of the full length, since the whole stream is valid. The longest prefix
    // lacks just the final end record and must still be refused.
    for (std::size_t length = 0; length < full.size(); ++length) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(NrbfReader::Read(cut), NrbfError) << "prefix of " << length << " bytes";
    }
}

TEST(NrbfReader, RejectsMalformedStreams) {
    // Finishes streams whose fault lies elsewhere, so that a missing end record is not what gets
    // reported.
    const Bytes end = Bytes{}.U8(11);
    struct Case {
        const char* name;
        Bytes stream;
        // Text that must occur in the error, which ties each rejection to its intended cause; any
        // NrbfError would not do.
        const char* message;
    };
    // Some numbers: length bytes FF FF 7F mean 2097151 characters with none present, while FF FF
    // FF FF 7F sets 35 bits. C0 AF is an overlong UTF-8 form of a slash. Huge counts such as
    // 0x7FFFFFFF are followed by a few bytes at most, so they must be refused against the input
    // that is left.
    const Case cases[] = {
        {"no header", Bytes{}.U8(12).I32(2).Str("L"), "header"},
        {"another format version", Bytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11), "version"},
        {"bytes after the end record", Bytes{SampleBytes()}.U8(0), "follow the end"},
        {"string longer than the input", Bytes{}.Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0x7F), "runs past"},
        {"string length past 31 bits", Bytes{}.Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F),
         "out of range"},
        {"invalid UTF-8", Bytes{}.Header().U8(6).I32(1).Str("\xC0\xAF").Append(end), "UTF-8"},
        {"huge member count", Bytes{}.Header().U8(4).I32(1).Str("S").I32(0x7FFFFFFF), "exceeds"},
        {"negative member count", Bytes{}.Header().U8(4).I32(1).Str("S").I32(-1), "negative"},
        {"huge primitive array", Bytes{}.Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).I32(0), "does not fit"},
        {"huge object array", Bytes{}.Header().U8(16).I32(1).I32(0x10000000).U8(10).U8(11), "exceeds"},
        {"unsupported record", Bytes{}.Header().U8(13).U8(200).Append(end), "record type 13"},
        {"unsupported primitive", Bytes{}.Header().U8(15).I32(1).I32(1).U8(6).U64(0).Append(end),
         "primitive type 6"},
        {"unsupported member type", OneMemberStream(6, Bytes{}, Bytes{}.U8(10)).Append(end), "member type 6"},
        {"undeclared library", Bytes{}.Header().U8(5).I32(1).Str("R").I32(0).I32(9).Append(end), "not declared"},
        {"library declared twice", Bytes{}.Header().U8(12).I32(2).Str("L").U8(12).I32(2).Str("M"), "twice"},
        {"zero object id", Bytes{}.Header().U8(6).I32(0).Str("x").Append(end), "zero"},
        {"duplicate object id",
         Bytes{}.Header().U8(16).I32(1).I32(1).U8(6).I32(1).Str("x").Append(end), "used twice"},
        {"dangling reference", OneMemberStream(2, Bytes{}, Bytes{}.U8(9).I32(42)).Append(end), "unknown object id"},
        {"missing root", Bytes{}.Header(5).U8(6).I32(1).Str("x").Append(end), "unknown object id 5"},
        {"unknown class metadata", Bytes{}.Header().U8(1).I32(1).I32(7).Append(end), "metadata id 7"},
        {"Boolean of 2", OneMemberStream(0, Bytes{}.U8(1), Bytes{}.U8(2)).Append(end), "Boolean"},
        {"date-time past the last tick",
         OneMemberStream(0, Bytes{}.U8(13), Bytes{}.U64(NrbfDateTime::MaxTicks + 1)).Append(end), "DateTime"},
        {"string member holding an array",
         OneMemberStream(1, Bytes{}, Bytes{}.U8(15).I32(3).I32(0).U8(8)).Append(end), "another type"},
        {"primitive array of the wrong element type",
         OneMemberStream(7, Bytes{}.U8(8), Bytes{}.U8(15).I32(3).I32(1).U8(9).U64(1)).Append(end), "another type"},
        {"end record in a member value", OneMemberStream(2, Bytes{}, end), "in a member value"},
        {"no end record", Int32Stream(Bytes{}.I32(1)), "without an end record"},
    };
    for (const Case& c : cases) {
        try {
            NrbfReader::Read(c.stream.data);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(NrbfReader, BoundsTheNestingOfObjectsWrittenInPlace) {
    // Each member value is a new instance of the same shape, written in place, far deeper than allowed.
    Bytes b;
    b.Header().U8(12).I32(2).Str("L").U8(5).I32(1).Str("R").I32(1).Str("m").U8(2).I32(2);
    // Each instance reuses the shape of object 1 and is the sole member value of the one before
    // it, which makes 9998 levels below the root.
    for (int id = 2; id < 10000; ++id) b.U8(1).I32(id).I32(1);
    // The null fills the innermost member and the end record follows, so the chain is not simply
    // cut off.
    b.U8(10).U8(11);
    try {
        NrbfReader::Read(b.data);
        ADD_FAILURE() << "accepted";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("nested too deeply"), std::string::npos) << error.what();
    }
}

TEST(NrbfInt32List, RejectsACountLargerThanItsArray) {
    NrbfGraph graph;
    const NrbfRef list = NrbfInt32List::Add(graph, std::vector<std::int32_t>{1, 2});
    // Member 1 is _size, after _items. A count of 3 over a two-element array would make a reader
    // go past its end.
    graph.Object(list).values[1] = std::int32_t{3};
    EXPECT_THROW(NrbfInt32List::Read(graph, list), NrbfError);
}

TEST(NrbfGraph, LookUpErrorsNameTheMember) {
    const NrbfGraph graph = SampleGraph();
    const NrbfRef root = *graph.Root();
    try {
        // "b" exists but is a Boolean, so this is a type mismatch; the name absent from the class
        // is tried separately below.
        graph.GetInt32(root, "b");
        ADD_FAILURE() << "accepted";
    } catch (const NrbfError& error) {
        EXPECT_NE(std::string(error.what()).find("'b'"), std::string::npos) << error.what();
    }
    EXPECT_THROW(graph.GetInt32(root, "missing"), NrbfError);
}

TEST(NrbfWriter, RefusesAGraphWhoseValuesDoNotFitTheirMembers) {
    NrbfGraph graph = SampleGraph();
    // The number 7 would fit an Int32, yet the write is refused: the stored alternative must match
    // the declared type, with no conversion.
    graph.Object(*graph.Root()).values[0] = std::int64_t{7};  // member "a" is Int32
    EXPECT_THROW(NrbfWriter::Write(graph), NrbfError);
}
