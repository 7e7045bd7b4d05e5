#pragma once

#include <memory>
#include <string>

#include "core/qel/IInvoker.h"

// The registry of named events, by id, of the current run (it belongs to the runtime). An id is registered
// once for the whole run; there is no removal. Every operation that takes an id throws std::out_of_range when
// no event is registered under it. Main thread only.
class EventHolder {
public:
    // False, and nothing registered, when the same invoker or another with the same id is registered already.
    static bool CreateEvent(std::shared_ptr<Qel::IInvoker> invoker);

    static void Invoke(const std::string& invokerID);
    static void Invoke(const std::string& invokerId, const Qel::ReaderArray& data);

    static std::shared_ptr<const Qel::ModifierArray> GetInvokerVarArray(const std::string& invokerId);
    static std::shared_ptr<const Qel::ModifierMap> GetInvokerVarDictionary(const std::string& invokerId);

    static std::shared_ptr<const Qel::ReaderArray> SubscribeAndGetArray(Qel::IInvoker& invoker,
                                                                        Qel::Action action,
                                                                        bool uniqueSubcription);
    static std::shared_ptr<const Qel::ReaderMap> SubscribeAndGetDictionary(Qel::IInvoker& invoker,
                                                                           Qel::Action action,
                                                                           bool uniqueSubcription);
    static std::shared_ptr<const Qel::ReaderMap> SubscribeAndGetDictionary(const std::string& invokerId,
                                                                           Qel::Action action,
                                                                           bool uniqueSubcription);
    // With `uniqueSubcription` an action already subscribed is not added again.
    static void Subscribe(const std::string& invokerId, Qel::Action action, bool uniqueSubcription);

    // Removes every subscription of the action from that event, or from every registered event in
    // registration order.
    static void UnsubscribeEvent(const std::string& invokerId, const Qel::Action& action);
    static void UnsubscribeEvent(const Qel::Action& action);

private:
    static Qel::IInvoker& Find(const std::string& invokerId);
};
