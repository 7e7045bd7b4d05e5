/*
 * Keeps a registry of named events and forwards calls to them by id. The methods that take an id
 * go through Find, which throws for an unknown one, so an event has to be registered with
 * CreateEvent before it is invoked or subscribed to by name. The overloads that take an invoker
 * directly do not touch the registry.
 */
#include "core/qel/EventHolder.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// Kept by the runtime: the registry lasts exactly as long as the run, and a new runtime starts empty.
struct NamedEventRegistry : engine::RuntimeSystem {
    // The map serves lookup by id and the list keeps registration order for walking. Both share
    // ownership, so a registered event lives at least as long as the registry.
    std::unordered_map<std::string, std::shared_ptr<Qel::IInvoker>> invokerDictionary;
    std::vector<std::shared_ptr<Qel::IInvoker>> invokerList;
};

// Fetched anew on each call; a reference cached in a static could outlive the runtime that owns
// the registry.
NamedEventRegistry& Invokers() {
    return engine::Runtime::Require().GetOrAddSystem<NamedEventRegistry>();
}

}  // namespace

// Returns false and leaves the registry unchanged for a null invoker, for one already registered,
// and for a different one whose id is taken. The first registration of an id therefore stays in
// force.
bool EventHolder::CreateEvent(std::shared_ptr<Qel::IInvoker> invoker) {
    if (invoker == nullptr) return false;
    NamedEventRegistry& registry = Invokers();
    for (const auto& registered : registry.invokerList) {
        if (registered == invoker || registered->IInvokerId() == invoker->IInvokerId()) return false;
    }
    // The map takes a copy of the pointer before the list takes the original by move. In the
    // opposite order the id would be read through an emptied pointer.
    registry.invokerDictionary.emplace(invoker->IInvokerId(), invoker);
    registry.invokerList.push_back(std::move(invoker));
    return true;
}

// Returns a reference, not a shared pointer, so the caller gets no ownership and the registry
// keeps the event alive.
Qel::IInvoker& EventHolder::Find(const std::string& invokerId) {
    NamedEventRegistry& registry = Invokers();
    auto found = registry.invokerDictionary.find(invokerId);
    if (found == registry.invokerDictionary.end()) {
        throw std::out_of_range("EventHolder: no named event is registered under \"" + invokerId + "\"");
    }
    return *found->second;
}

void EventHolder::Invoke(const std::string& invokerID) {
    Find(invokerID).Invoke();
}

void EventHolder::Invoke(const std::string& invokerId, const Qel::ReaderArray& data) {
    Find(invokerId).Invoke(data);
}

std::shared_ptr<const Qel::ModifierArray> EventHolder::GetInvokerVarArray(const std::string& invokerId) {
    return Find(invokerId).ModifiableVarArray();
}

std::shared_ptr<const Qel::ModifierMap> EventHolder::GetInvokerVarDictionary(const std::string& invokerId) {
    return Find(invokerId).ModifiableVarDictionary();
}

// Works for an invoker that was never registered, since the caller supplies the object itself.
std::shared_ptr<const Qel::ReaderArray> EventHolder::SubscribeAndGetArray(Qel::IInvoker& invoker,
                                                                          Qel::Action action,
                                                                          bool uniqueSubcription) {
    return invoker.SubscribeAndGetArray(std::move(action), uniqueSubcription);
}

std::shared_ptr<const Qel::ReaderMap> EventHolder::SubscribeAndGetDictionary(Qel::IInvoker& invoker,
                                                                             Qel::Action action,
                                                                             bool uniqueSubcription) {
    return invoker.SubscribeAndGetDictionary(std::move(action), uniqueSubcription);
}

// Differs from the overload above only in finding the invoker by id, so it can throw
// std::out_of_range before anything is subscribed.
std::shared_ptr<const Qel::ReaderMap> EventHolder::SubscribeAndGetDictionary(const std::string& invokerId,
                                                                             Qel::Action action,
                                                                             bool uniqueSubcription) {
    return Find(invokerId).SubscribeAndGetDictionary(std::move(action), uniqueSubcription);
}

void EventHolder::Subscribe(const std::string& invokerId, Qel::Action action, bool uniqueSubcription) {
    Find(invokerId).Subscribe(std::move(action), uniqueSubcription);
}

void EventHolder::UnsubscribeEvent(const std::string& invokerId, const Qel::Action& action) {
    Find(invokerId).Unsubscribe(action);
}

// Offers the action to every registered event, for callers that do not know where it was
// subscribed. Invokers outside the registry are not reached.
void EventHolder::UnsubscribeEvent(const Qel::Action& action) {
    // A copy: an unsubscription never changes the registry, but stay safe against re-entrant registration.
    const std::vector<std::shared_ptr<Qel::IInvoker>> invokers = Invokers().invokerList;
    for (const auto& invoker : invokers) invoker->Unsubscribe(action);
}
