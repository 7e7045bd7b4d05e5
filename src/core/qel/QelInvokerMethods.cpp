/*
 * Fires named events through EventHolder with a per-run cache of each event's variables. The first
 * call for an id fetches the views and later calls reuse them, which holds because an id is
 * registered once and never removed.
 */
#include "core/qel/QelInvokerMethods.h"

#include <stdexcept>
#include <unordered_map>

#include "core/qel/EventHolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

struct CachedVariables {
    std::shared_ptr<const Qel::ModifierArray> varDictionaryArray;
    std::shared_ptr<const Qel::ModifierMap> varDictionaryDictionary;
    // The same variables as the data of an invoke.
    Qel::ReaderArray asData;
};

// Per run, like the registry it caches from.
struct NamedEventVariableCache : engine::RuntimeSystem {
    std::unordered_map<std::string, CachedVariables> byId;
};

// An unregistered id throws in the lookups, before anything is stored, so a call after
// registration can still succeed. The returned reference survives later inserts, because
// unordered_map does not move its elements when it grows.
const CachedVariables& Cached(const std::string& invokerId) {
    auto& cache = engine::Runtime::Require().GetOrAddSystem<NamedEventVariableCache>().byId;
    auto found = cache.find(invokerId);
    if (found != cache.end()) return found->second;
    CachedVariables entry;
    entry.varDictionaryArray = EventHolder::GetInvokerVarArray(invokerId);
    entry.varDictionaryDictionary = EventHolder::GetInvokerVarDictionary(invokerId);
    if (entry.varDictionaryArray) {
        entry.asData.assign(entry.varDictionaryArray->begin(), entry.varDictionaryArray->end());
    }
    return cache.emplace(invokerId, std::move(entry)).first->second;
}

}  // namespace

void QelInvokerMethods::Invoke(const std::string& invokerId) {
    Cached(invokerId);
    EventHolder::Invoke(invokerId);
}

void QelInvokerMethods::Invoke(const std::string& invokerId, int value) {
    const CachedVariables& cached = Cached(invokerId);
    if (!cached.varDictionaryArray || cached.varDictionaryArray->empty()) {
        throw std::logic_error("QelInvokerMethods: the named event \"" + invokerId + "\" has no variables");
    }
    // asData points at these same variables, so the write must come before the invoke; copying the
    // data in then assigns each variable to itself.
    cached.varDictionaryArray->front()->SetInt(value);
    EventHolder::Invoke(invokerId, cached.asData);
}
