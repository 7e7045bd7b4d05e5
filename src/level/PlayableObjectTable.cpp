/*
 * Turns the catalogue's JSON text into rows, and rows into catalogue entries with their templates
 * resolved. Parse rejects a row that names no kind; BuildEntries checks the kind again, since its
 * rows may come from any caller. Both throw at the first bad row, so a caller gets the whole list
 * or nothing.
 */
#include "level/PlayableObjectTable.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace {

struct Table {
    std::vector<PlayableObjectTable::Row> _playable;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("_playable", &Table::_playable));
    }
};

}  // namespace

std::vector<PlayableObjectTable::Row> PlayableObjectTable::Parse(std::string_view text) {
    Table table;
    engine::JsonRecord::ReadText(text, table);
    for (std::size_t i = 0; i < table._playable.size(); ++i) {
        if (!TryParsePrefabName(table._playable[i]._playableId)) {
            throw std::invalid_argument("object catalogue table: row " + std::to_string(i) +
                                        " names no kind: \"" + table._playable[i]._playableId + "\"");
        }
    }
    // The move is spelled out because a member of a local is not moved implicitly on return;
    // without it the rows would be copied.
    return std::move(table._playable);
}

std::vector<QelPlayableDataContainer> PlayableObjectTable::BuildEntries(const std::vector<Row>& rows,
                                                                        const TemplateLookup& findTemplate) {
    std::vector<QelPlayableDataContainer> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) {
        const auto find = [&](const std::string& name) -> engine::GameObject* {
            // An empty name never reaches the lookup. Without a lookup function, rows that name no
            // template still build, and the first given name throws.
            if (name.empty()) return nullptr;
            engine::GameObject* found = findTemplate ? findTemplate(name) : nullptr;
            if (found == nullptr) {
                throw std::invalid_argument("object catalogue table: the template \"" + name + "\" of " +
                                            row._playableId + " does not exist");
            }
            return found;
        };
        const auto kind = TryParsePrefabName(row._playableId);
        if (!kind)
            throw std::invalid_argument("object catalogue table: \"" + row._playableId + "\" names no kind");
        QelPlayableDataContainer entry;
        entry._playableId = *kind;
        // The four pointers share a type and are filled by position, so a swapped pair would
        // compile and put a template in the wrong role.
        entry._prefabs.push_back(PrefabsHolder{find(row._prefabGameScene), find(row._prefabUiIcon),
                                               find(row._prefabUiIconAnim), find(row._goalUiPrefab)});
        entry._prefabsIdHolder.push_back(PrefabsIdHolder{row._oldId, row._goalId});
        entry._spawneblePropertiesHolder.push_back(SpawnablePropertiesHolder{
            row._explosinWillDestroy, row._firstSpawnDelaySec, row._scoreForDestruction});
        entries.push_back(std::move(entry));
    }
    return entries;
}
