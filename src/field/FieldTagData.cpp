/*
 * Asks the storage afresh on each call, so a table that turns up later replaces the shared empty
 * one. The static flag keeps the log to a single line per process.
 */
#include "field/FieldTagData.h"

#include "app/holders/StringStorage.h"
#include "app/holders/TagDataHolder.h"
#include "engine/runtime/Debug.h"

const TagDataHolder& FieldTagData() {
    if (const StringStorage* storage = StringStorage::Instance())
        if (const auto& held = storage->TagDataHolder()) return *held;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Debug::LogError("FieldTagData: StringStorage holds no layer table; every layer reads 0");
    }
    static const TagDataHolder empty{TagDataHolder::Layers()};
    return empty;
}
