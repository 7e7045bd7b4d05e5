#include "field/BallGroupSearch.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the grid's size in proportion to the candidates when they are spread wide.
constexpr int CellsPerCandidate = 4;
constexpr int MinCells = 64;

bool IsFinite(engine::Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

const std::vector<int>& BallGroupSearch::Find(const std::vector<Candidate>& candidates, engine::Vector2 start,
                                              PrefabName kind, float reach) {
    _members.clear();
    if (candidates.empty() || !(reach >= 0.0f)) return _members;
    Bucket(candidates, reach);
    _visited.assign(candidates.size(), 0);
    Visit(candidates, start, kind, reach);
    // Members reached so far are searched from in turn, so the list doubles as the queue.
    for (size_t next = 0; next < _members.size(); ++next)
        Visit(candidates, candidates[static_cast<size_t>(_members[next])].position, kind, reach);
    return _members;
}

void BallGroupSearch::Bucket(const std::vector<Candidate>& candidates, float reach) {
    // Extents in double: floats near their limit overflow when subtracted. Candidates off the number line
    // (NaN, infinite) sit in no cell; no distance to them is within reach.
    bool any = false;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (const Candidate& candidate : candidates) {
        if (!IsFinite(candidate.position)) continue;
        const double x = candidate.position.x;
        const double y = candidate.position.y;
        minX = any ? std::min(minX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxX = any ? std::max(maxX, x) : x;
        maxY = any ? std::max(maxY, y) : y;
        any = true;
    }
    _minX = minX;
    _minY = minY;
    const double limit = static_cast<double>(candidates.size()) * CellsPerCandidate + MinCells;
    _cellSize = std::max(static_cast<double>(reach), 1e-3);
    // Each doubling quarters the cells; finite extents end this within a few hundred steps.
    while (true) {
        const double columns = std::floor((maxX - _minX) / _cellSize) + 1.0;
        const double rows = std::floor((maxY - _minY) / _cellSize) + 1.0;
        if (columns * rows <= limit) {
            _columns = static_cast<int>(columns);
            _rows = static_cast<int>(rows);
            break;
        }
        _cellSize *= 2.0;
    }
    const size_t cells = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
    _cellStart.assign(cells + 1, 0);
    std::vector<int> cellOf(candidates.size(), -1);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!IsFinite(candidates[i].position)) continue;
        cellOf[i] = CellRow(candidates[i].position.y) * _columns + CellColumn(candidates[i].position.x);
        ++_cellStart[static_cast<size_t>(cellOf[i]) + 1];
    }
    for (size_t cell = 0; cell < cells; ++cell) _cellStart[cell + 1] += _cellStart[cell];
    _cellItems.resize(static_cast<size_t>(_cellStart[cells]));
    std::vector<int> fill(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (cellOf[i] < 0) continue;
        _cellItems[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] = static_cast<int>(i);
    }
}

int BallGroupSearch::CellColumn(double x) const {
    return static_cast<int>(std::clamp(std::floor((x - _minX) / _cellSize), 0.0, _columns - 1.0));
}

int BallGroupSearch::CellRow(double y) const {
    return static_cast<int>(std::clamp(std::floor((y - _minY) / _cellSize), 0.0, _rows - 1.0));
}

void BallGroupSearch::Visit(const std::vector<Candidate>& candidates, engine::Vector2 from, PrefabName kind,
                            float reach) {
    if (!IsFinite(from)) return;
    // A point beyond the grid looks at the border cells, which hold everything within reach of it.
    const int column = CellColumn(from.x);
    const int row = CellRow(from.y);
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, _rows - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, _columns - 1); ++c) {
            const size_t cell = static_cast<size_t>(r * _columns + c);
            for (int slot = _cellStart[cell]; slot < _cellStart[cell + 1]; ++slot) {
                const int index = _cellItems[static_cast<size_t>(slot)];
                const Candidate& candidate = candidates[static_cast<size_t>(index)];
                if (_visited[static_cast<size_t>(index)] || !candidate.free || candidate.kind != kind)
                    continue;
                const float dx = candidate.position.x - from.x;
                const float dy = candidate.position.y - from.y;
                // As Vector2 distance: equal counts.
                if (!(std::sqrt(dx * dx + dy * dy) <= reach)) continue;
                _visited[static_cast<size_t>(index)] = 1;
                _members.push_back(index);
            }
        }
    }
}
