#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/config/ABaseConfigClass.h"

namespace OrvModules::GameConfiguration {

// Base of a generated configuration document: its variant, and its tables of ABaseConfigClass items,
// addressed by tab, item id and field. The last document parsed is the current one for the running
// runtime; configured values read from it.
class AConfigData {
public:
    virtual ~AConfigData() = default;

    std::string variant;

    // The generated class: the field of the item of that id in that table; null when there is none.
    virtual const ConfigValue* InternalTryGetValue(std::string_view tab, std::string_view itemId,
                                                   std::string_view field) const = 0;
    // The generated class: runs once the JSON serializer has filled the document (its items' hooks first).
    virtual void OnAfterDeserialize() {}

    static void SetCurrent(std::shared_ptr<const AConfigData> document);
    static std::shared_ptr<const AConfigData> Current();
    static bool m_hasInstance() { return Current() != nullptr; }

    // With no current document, T's default and false; otherwise the current document's answer. Throws
    // ConfigValueTypeError when the field is not a T.
    template <class T>
    static bool TryGetValue(std::string_view tab, std::string_view itemId, std::string_view field, T& value) {
        value = T{};
        const std::shared_ptr<const AConfigData> current = Current();
        if (current == nullptr) return false;
        const ConfigValue* found = current->InternalTryGetValue(tab, itemId, field);
        if (found == nullptr) return false;
        value = ABaseConfigClass::Get<T>(*found, field);
        return true;
    }

    // "tab.item.field": the first three parts (further parts are ignored). Fewer than three parts throw
    // std::invalid_argument.
    template <class T>
    static bool TryGetValue(std::string_view fullPath, T& value) {
        const Path path = SplitPath(fullPath);
        return TryGetValue(path.tab, path.itemId, path.field, value);
    }

protected:
    // For the generated class: the item of that id in one of its tables, and the items' hooks.
    template <class Item>
    static const Item* FindItem(const std::vector<Item>& table, std::string_view itemId) {
        for (const Item& item : table) {
            if (item.id == itemId) return &item;
        }
        return nullptr;
    }
    template <class Item>
    static void AfterDeserialize(std::vector<Item>& table) {
        for (Item& item : table) item.OnAfterDeserialize();
    }

    AConfigData() = default;
    AConfigData(const AConfigData&) = default;
    AConfigData& operator=(const AConfigData&) = default;

private:
    struct Path {
        std::string_view tab;
        std::string_view itemId;
        std::string_view field;
    };
    static Path SplitPath(std::string_view fullPath);
};

}  // namespace OrvModules::GameConfiguration
