#include "field/BallGroupSearch.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the grid's size in proportion to the candidates when they are spread wide.
constexpr int CellsPerCandidate = 4;
constexpr int MinCells = 64;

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
    float maxX = candidates.front().position.x;
    float maxY = candidates.front().position.y;
    _minX = maxX;
    _minY = maxY;
    for (const Candidate& candidate : candidates) {
        _minX = std::min(_minX, candidate.position.x);
        _minY = std::min(_minY, candidate.position.y);
        maxX = std::max(maxX, candidate.position.x);
        maxY = std::max(maxY, candidate.position.y);
    }
    const double limit = static_cast<double>(candidates.size()) * CellsPerCandidate + MinCells;
    _cellSize = std::max(reach, 1e-3f);
    while (true) {
        const double columns = std::floor((maxX - _minX) / _cellSize) + 1.0;
        const double rows = std::floor((maxY - _minY) / _cellSize) + 1.0;
        if (columns * rows <= limit) {
            _columns = static_cast<int>(columns);
            _rows = static_cast<int>(rows);
            break;
        }
        _cellSize *= 2.0f;
    }
    const size_t cells = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
    _cellStart.assign(cells + 1, 0);
    std::vector<int> cellOf(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int column = std::clamp(static_cast<int>((candidates[i].position.x - _minX) / _cellSize), 0,
                                      _columns - 1);
        const int row =
            std::clamp(static_cast<int>((candidates[i].position.y - _minY) / _cellSize), 0, _rows - 1);
        cellOf[i] = row * _columns + column;
        ++_cellStart[static_cast<size_t>(cellOf[i]) + 1];
    }
    for (size_t cell = 0; cell < cells; ++cell) _cellStart[cell + 1] += _cellStart[cell];
    _cellItems.resize(candidates.size());
    std::vector<int> fill(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < candidates.size(); ++i)
        _cellItems[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] = static_cast<int>(i);
}

void BallGroupSearch::Visit(const std::vector<Candidate>& candidates, engine::Vector2 from, PrefabName kind,
                            float reach) {
    const int column = static_cast<int>(std::floor((from.x - _minX) / _cellSize));
    const int row = static_cast<int>(std::floor((from.y - _minY) / _cellSize));
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, _rows - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, _columns - 1); ++c) {
            const size_t cell = static_cast<size_t>(r * _columns + c);
            for (int slot = _cellStart[cell]; slot < _cellStart[cell + 1]; ++slot) {
                const int index = _cellItems[static_cast<size_t>(slot)];
                const Candidate& candidate = candidates[static_cast<size_t>(index)];
                if (_visited[static_cast<size_t>(index)] || !candidate.free || candidate.kind != kind) continue;
                const float dx = candidate.position.x - from.x;
                const float dy = candidate.position.y - from.y;
                if (std::sqrt(dx * dx + dy * dy) > reach) continue;  // as Vector2 distance: equal counts
                _visited[static_cast<size_t>(index)] = 1;
                _members.push_back(index);
            }
        }
    }
}
