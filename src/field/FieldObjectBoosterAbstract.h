#pragma once

#include <vector>

#include "field/FieldObjectAbstract.h"
#include "field/IBooster.h"
#include "level/InterfaceRef.h"

// The base of the three boosters: a type and one of three sizes.
class FieldObjectBoosterAbstract : public FieldObjectAbstract, public IBooster {
public:
    enum class BoosterTypes { Row = 0, Cross = 1, Mine = 2 };

    FieldObjectBoosterAbstract() = default;
    FieldObjectBoosterAbstract(const FieldObjectBoosterAbstract&) = default;

    BoosterTypes GetBoosterType() const { return _boosterType; }
    int GetBoosterSize() const { return _boosterSize; }  // 0 to 2

    // The boosters waiting for their explosion, in order; shared by all boosters.
    static inline std::vector<InterfaceRef<IFieldObject>> _boostersToExplode;

    BoosterTypes _boosterType = BoosterTypes::Row;  // editor-set
    int _boosterSize = 0;                           // editor-set
};
