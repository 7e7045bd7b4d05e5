#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AUserData.h"

// The game tracker's record, stored under "User_Data": how many games were started.
class AnalyticMyGameUserData : public OrvModules::Analytics::AUserData {
public:
    std::int32_t gamesPlayed = 0;
    std::string playerName;
    std::string deeplink;

    void InitializeUserData() override {}
    // Nothing in the game names the player, so the name is not required of a stored record.
    bool IsValid() const override { return gamesPlayed >= 0; }
    // Adds no user properties, and leaves the other trackers' ones alone.
    void Populate(OrvModules::Analytics::AnalyticsDictionary& /*userProperties*/) const override {}
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }
    std::string ToString() const override {
        return "[MyCustomUserData] gamesPlayed:" + std::to_string(gamesPlayed);
    }

    static constexpr auto JsonFields() {
        using R = AnalyticMyGameUserData;
        return std::make_tuple(engine::JsonField("playerPrefsKey", &R::playerPrefsKey),
                               engine::JsonField("gamesPlayed", &R::gamesPlayed),
                               engine::JsonField("playerName", &R::playerName),
                               engine::JsonField("deeplink", &R::deeplink));
    }
};
