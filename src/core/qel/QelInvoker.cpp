/*
 * Keeps four containers over one set of shared variable objects and a list of subscribers that
 * read them. An invoke with data first copies the values into those variables and only then raises
 * the list, so parameterless subscribers find the new values through the views they got on
 * subscribing. The containers are filled once, during construction; an event built from an id
 * alone leaves them null.
 */
#include "core/qel/QelInvoker.h"

#include <stdexcept>

namespace Qel {

QelInvoker::QelInvoker(std::string id) : _leInvokerId(std::move(id)) {}

QelInvoker::QelInvoker(std::string id, ModifierArray data) : _leInvokerId(std::move(id)) {
    PrepareData(std::move(data));
}

void QelInvoker::PrepareData(ModifierArray data) {
    auto readers = std::make_shared<ReaderArray>();
    auto modifierMap = std::make_shared<ModifierMap>();
    auto readerMap = std::make_shared<ReaderMap>();
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::shared_ptr<IQelVarContainerModifier>& variable = data[i];
        if (variable == nullptr) {
            throw std::invalid_argument("QelInvoker \"" + _leInvokerId + "\": variable " + std::to_string(i) +
                                        " is missing");
        }
        // The name is the map key, so it must be set before the insert. The new name stays on the
        // caller's shared object. With a variable named "1" at index 0 and an unnamed one at index
        // 1, the second also becomes "1" and the insert below throws.
        if (variable->Name().empty()) variable->SetName(std::to_string(i));
        if (!modifierMap->emplace(variable->Name(), variable).second) {
            throw std::invalid_argument("QelInvoker \"" + _leInvokerId + "\": two variables are named \"" +
                                        variable->Name() + "\"");
        }
        readerMap->emplace(variable->Name(), variable);
        readers->push_back(variable);
    }
    // Moved only after the loop, which reads the variables out of data.
    _modifiablaVarArray = std::make_shared<const ModifierArray>(std::move(data));
    _vdifiableVarDictionary = std::move(modifierMap);
    _dataReaderArray = std::move(readers);
    _dataReaderDictionary = std::move(readerMap);
}

void QelInvoker::Invoke(const ReaderArray& data) {
    if (_modifiablaVarArray) {
        const ModifierArray& variables = *_modifiablaVarArray;
        if (data.size() < variables.size()) {
            throw std::invalid_argument("QelInvoker \"" + _leInvokerId +
                                        "\": " + std::to_string(variables.size()) + " variables but " +
                                        std::to_string(data.size()) + " values");
        }
        // Entries beyond the variable count are ignored: 3 variables and 5 values use the first 3.
        // A null at index 2 throws after variables 0 and 1 have taken their values, and no
        // subscriber is called.
        for (std::size_t i = 0; i < variables.size(); ++i) {
            if (data[i] == nullptr) {
                throw std::invalid_argument("QelInvoker \"" + _leInvokerId + "\": value " +
                                            std::to_string(i) + " is missing");
            }
            variables[i]->SetValue(*data[i]);
        }
    }
    _subscribers.Raise();
}

void QelInvoker::Invoke() {
    _subscribers.Raise();
}

bool QelInvoker::Add(Action action, bool unique) {
    // Tested before the move below, which gives the action away.
    if (unique && _subscribers.Contains(action)) return false;
    _subscribers.Subscribe(std::move(action));
    return true;
}

std::shared_ptr<const ReaderArray> QelInvoker::SubscribeAndGetArray(Action action, bool uniqueSubcription) {
    if (!Add(std::move(action), uniqueSubcription)) return nullptr;
    return _dataReaderArray;
}

std::shared_ptr<const ReaderMap> QelInvoker::SubscribeAndGetDictionary(Action action,
                                                                       bool uniqueSubcription) {
    if (!Add(std::move(action), uniqueSubcription)) return nullptr;
    return _dataReaderDictionary;
}

void QelInvoker::Subscribe(Action action, bool singleSubscriber) {
    Add(std::move(action), singleSubscriber);
}

}  // namespace Qel
