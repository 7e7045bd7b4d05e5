#pragma once

#include <memory>
#include <string>

#include "core/events/Event.h"
#include "core/qel/IInvoker.h"

namespace Qel {

// The named event. Both invokes call the subscribers present when the invoke began, in subscription order:
// a subscriber that adds or removes subscribers neither skips another nor makes the pass loop; the change
// counts from the next invoke. A subscriber whose engine-object target has been destroyed is skipped.
class QelInvoker : public IInvoker {
public:
    explicit QelInvoker(std::string id);
    // Variables with an empty name are named by their index ("0", "1", ...). Names must be distinct
    // (std::invalid_argument otherwise).
    QelInvoker(std::string id, ModifierArray data);

    const std::string& IInvokerId() const override { return _leInvokerId; }
    const IInvoker* InvokerObject() const override { return this; }
    void Invoke(const ReaderArray& data) override;
    void Invoke() override;
    std::shared_ptr<const ReaderArray> SubscribeAndGetArray(Action action, bool uniqueSubcription) override;
    std::shared_ptr<const ReaderMap> SubscribeAndGetDictionary(Action action,
                                                               bool uniqueSubcription) override;
    void Subscribe(Action action, bool singleSubscriber) override;
    std::shared_ptr<const ModifierArray> ModifiableVarArray() const override { return _modifiablaVarArray; }
    std::shared_ptr<const ModifierMap> ModifiableVarDictionary() const override {
        return _vdifiableVarDictionary;
    }
    std::shared_ptr<const ReaderArray> ReadVarArray() const override { return _dataReaderArray; }
    std::shared_ptr<const ReaderMap> ReadVarDictionary() const override { return _dataReaderDictionary; }
    void Unsubscribe(const Action& action) override { _subscribers.UnsubscribeAll(action); }
    void UnsubscribeAll() override { _subscribers.Clear(); }

private:
    void PrepareData(ModifierArray data);
    // Appends unless `unique` and the action is there already; tells whether it appended.
    bool Add(Action action, bool unique);

    std::string _leInvokerId;
    Event<> _subscribers;
    std::shared_ptr<const ModifierArray> _modifiablaVarArray;
    std::shared_ptr<const ModifierMap> _vdifiableVarDictionary;
    std::shared_ptr<const ReaderArray> _dataReaderArray;
    std::shared_ptr<const ReaderMap> _dataReaderDictionary;
};

}  // namespace Qel
