#pragma once

#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"
#include "ui/widgets/InformationState.h"
#include "ui/widgets/InformationStateCounter.h"

// The count badge of a power-up button: the stock as a number, or the "buy" picture when there is none. It
// reads the stock when it is enabled and whenever the stock changes while it is enabled.
class PowerUpsInformationAbstract : public CanvasElementAbstract {
public:
    // The enabling handler: the state is read, then the base (which subscribes).
    void OnEnable() override;

    // Stock of 0 or less: the "buy" picture; otherwise the number.
    virtual void DefineInformationState();
    virtual int GetAmount() const = 0;

    void SetInformationStateAmount();
    void SetInformationStateBuy();
    void SetAmount(int amount);

    // Editor-set.
    engine::Ref<InformationStateCounter> _amount;
    engine::Ref<InformationState> _buy;

protected:
    PowerUpsInformationAbstract() = default;
    PowerUpsInformationAbstract(const PowerUpsInformationAbstract&) = default;
};
