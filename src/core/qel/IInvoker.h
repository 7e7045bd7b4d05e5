#pragma once

#include <memory>
#include <string>

#include "core/qel/QelTypes.h"

namespace Qel {

// A named event: a text id, an ordered set of named, typed variables, and parameterless subscribers that read
// the variables when they are called. The variable views are null ("absent") for an event without variables.
class IInvoker {
public:
    virtual ~IInvoker() = default;

    virtual const std::string& IInvokerId() const = 0;
    virtual const IInvoker* InvokerObject() const = 0;
    // Copies data[i] into variable i by the variable's type (data needs at least as many entries), then calls
    // the subscribers.
    virtual void Invoke(const ReaderArray& data) = 0;
    virtual void Invoke() = 0;
    // Null when `uniqueSubcription` refused an action already subscribed, or when there are no variables.
    virtual std::shared_ptr<const ReaderArray> SubscribeAndGetArray(Action action,
                                                                    bool uniqueSubcription) = 0;
    virtual std::shared_ptr<const ReaderMap> SubscribeAndGetDictionary(Action action,
                                                                       bool uniqueSubcription) = 0;
    virtual void Subscribe(Action action, bool singleSubscriber) = 0;
    virtual std::shared_ptr<const ModifierArray> ModifiableVarArray() const = 0;
    virtual std::shared_ptr<const ModifierMap> ModifiableVarDictionary() const = 0;
    virtual std::shared_ptr<const ReaderArray> ReadVarArray() const = 0;
    virtual std::shared_ptr<const ReaderMap> ReadVarDictionary() const = 0;
    // Removes every subscription of the action.
    virtual void Unsubscribe(const Action& action) = 0;
    virtual void UnsubscribeAll() = 0;
};

}  // namespace Qel
