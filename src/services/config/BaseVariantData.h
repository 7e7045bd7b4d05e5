#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace OrvModules::GameConfiguration {

// One variant of the configuration and its weight in the draw.
struct BaseVariant {
    std::string variant;
    float weight = 0.0f;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("variant", &BaseVariant::variant),
                               engine::JsonField("weight", &BaseVariant::weight));
    }
};

// The list of variants: {"Variants": [{"variant": ..., "weight": ...}, ...]}.
struct AVariantsData {
    std::vector<BaseVariant> Variants;
};

struct BaseVariantData : AVariantsData {
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("Variants", &BaseVariantData::Variants));
    }
};

}  // namespace OrvModules::GameConfiguration
