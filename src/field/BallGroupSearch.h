#pragma once

#include <cstdint>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector2.h"

// The same-kind group around a tapped ball: every candidate of the kind that is free and reachable from the
// start through a chain of candidates whose centres lie within the reach of each other (equal counts). The
// result is the whole connected group, found in time linear in the candidates: they are bucketed once into
// a grid whose cells are at least the reach wide, so each member only looks at its 3 × 3 cells.
class BallGroupSearch {
public:
    struct Candidate {
        engine::Vector2 position;
        PrefabName kind = PrefabName::Non;
        bool free = true;  // not claimed and still on the field
    };

    // The indices of the members (the start itself is not a candidate), in the order they were reached.
    const std::vector<int>& Find(const std::vector<Candidate>& candidates, engine::Vector2 start,
                                 PrefabName kind, float reach);

private:
    void Bucket(const std::vector<Candidate>& candidates, float reach);
    void Visit(const std::vector<Candidate>& candidates, engine::Vector2 from, PrefabName kind, float reach);

    // The cell of a coordinate, clamped to the grid.
    int CellColumn(double x) const;
    int CellRow(double y) const;

    double _cellSize = 1.0;
    double _minX = 0.0;
    double _minY = 0.0;
    int _columns = 1;
    int _rows = 1;
    std::vector<int> _cellStart;  // per cell, its first slot in _cellItems; one extra at the end
    std::vector<int> _cellItems;
    std::vector<std::uint8_t> _visited;
    std::vector<int> _members;
};
