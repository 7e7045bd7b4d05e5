/*
 * Converts between a plain run of 32-bit integers and the two graph objects that stand for a list:
 * a class instance and the primitive array it refers to. Adding and reading both take the class
 * description from one helper, so the two sides agree on member names, order and types.
 */
#include "engine/io/NrbfInt32List.h"

#include "engine/io/NrbfError.h"

namespace engine {

NrbfMemberType NrbfInt32List::MemberType() { return NrbfMemberType::SystemClass(std::string(ClassName)); }

namespace {

NrbfClassInfo ListShape() {
    NrbfClassInfo info;
    info.name = std::string(NrbfInt32List::ClassName);
    info.members = {
        {"_items", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32)},
        {"_size", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)},
        {"_version", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)},
    };
    return info;
}

}  // namespace

NrbfRef NrbfInt32List::Add(NrbfGraph& graph, std::span<const std::int32_t> values) {
    const std::uint32_t classIndex = graph.FindOrAddClass(ListShape());
    // The array is added first because the instance needs its reference. The values passed to
    // AddInstance follow the member order of ListShape.
    const NrbfRef items = graph.AddPrimitiveArray(NrbfPrimitiveType::Int32,
                                                  std::vector<NrbfValue>(values.begin(), values.end()));
    return graph.AddInstance(classIndex, {items, static_cast<std::int32_t>(values.size()), std::int32_t{0}});
}

std::vector<std::int32_t> NrbfInt32List::Read(const NrbfGraph& graph, NrbfRef list) {
    const NrbfClassInfo& info = graph.ClassOf(list);
    if (info != ListShape()) {
        throw NrbfError("object of class '" + info.name + "' is not a list of Int32");
    }
    const std::int32_t size = graph.GetInt32(list, "_size");
    const auto items = graph.GetRef(list, "_items");
    // A null array counts as capacity 0, so only a size of 0 passes and the loop never
    // dereferences items. Spare capacity is accepted: size 3 over an array of 8 yields the first 3
    // elements.
    const std::size_t capacity = items ? graph.Object(*items).values.size() : 0;
    if (size < 0 || static_cast<std::size_t>(size) > capacity) {
        throw NrbfError("a list of Int32 counts " + std::to_string(size) + " elements in an array of " +
                        std::to_string(capacity));
    }
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
        const auto* value = std::get_if<std::int32_t>(&graph.Object(*items).values[static_cast<std::size_t>(i)]);
        if (value == nullptr) throw NrbfError("a list of Int32 holds an element of another type");
        values.push_back(*value);
    }
    return values;
}

}  // namespace engine
