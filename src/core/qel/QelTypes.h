#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "core/qel/IQelVarContainerModifier.h"

namespace Qel {

// The views of a named event's variables. All of them hold the same variable objects, so a value set through
// one is seen through all.
using ModifierArray = std::vector<std::shared_ptr<IQelVarContainerModifier>>;
using ReaderArray = std::vector<std::shared_ptr<IQelVarContainerReader>>;
using ModifierMap = std::map<std::string, std::shared_ptr<IQelVarContainerModifier>>;
using ReaderMap = std::map<std::string, std::shared_ptr<IQelVarContainerReader>>;

// A subscriber of a named event: a parameterless action with identity (same method on the same target).
using Action = Delegate<void()>;

}  // namespace Qel
