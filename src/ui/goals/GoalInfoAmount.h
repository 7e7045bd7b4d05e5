#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/goals/GoalInfo.h"

// A goal entry of the current level with its number: the level's full amount, or what is still to collect.
class GoalInfoAmount : public GoalInfo {
public:
    enum class TypesAmount { Full = 0, Remaining = 1 };

    GoalInfoAmount() = default;
    GoalInfoAmount(engine::GameObject* goalContainer, TypesAmount typeAmount, engine::UILabel* border,
                   engine::UILabel* main)
        : GoalInfo(goalContainer),
          _typeAmount(typeAmount),
          _textAmountBorder(border),
          _textAmountMain(main) {}

    void Initialization(const std::string& goalId) override;

private:
    TypesAmount _typeAmount = TypesAmount::Full;
    engine::Ref<engine::UILabel> _textAmountBorder;
    engine::Ref<engine::UILabel> _textAmountMain;
};
