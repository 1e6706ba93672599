#include "field/pathfind.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>

#include "field/exit_tables.h"
#include "field/field.h"
#include "frame/game.h"

namespace field {

namespace {

constexpr long kBurningStep = 1000;  // what a step onto a damage floor costs a walk

// The cells of the current map's exits, marked in a w x h grid.
std::vector<char> exit_cells(const FieldState& f, int w, int h) {
    std::vector<char> exits(static_cast<std::size_t>(w * h), 0);
    for (const ExitDetection& row : exit_detections()) {
        if (row.map != f.current_map || row.event >= kEventCount) continue;
        const auto k = static_cast<std::size_t>(row.event);
        const int x = f.event_x[k], y = f.event_y[k];
        if (x >= 0 && y >= 0 && x < w && y < h) exits[static_cast<std::size_t>(y * w + x)] = 1;
    }
    return exits;
}

}  // namespace

bool exit_at(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    for (const ExitDetection& row : exit_detections()) {
        if (row.map != f.current_map || row.event >= kEventCount) continue;
        const auto k = static_cast<std::size_t>(row.event);
        if (f.event_x[k] == x && f.event_y[k] == y) return true;
    }
    return false;
}

bool walkable(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return false;
    const int a = f.attr_of(f.cell(x, y));
    // Never onto walls, deadly floors or conveyors (a walk has no way to steer on them).
    if (a == kWall || a == kDeadlyFloor || (a >= kConveyorUp && a <= kConveyorLeft)) return false;
    if (a == kWater && f.dive == 0) return false;
    if (a == kClimbableWall && f.wall_walk == 0) return false;
    return !f.person_at(x, y);
}

std::optional<std::vector<int>> path_to(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    const int w = std::min(kGridSize, std::max(f.map_width, 1));
    const int h = std::min(kGridSize, std::max(f.map_height, 1));
    auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < w && cy < h; };
    if (!inside(f.hero_x, f.hero_y) || !inside(x, y)) return std::nullopt;
    const std::vector<char> exits = exit_cells(f, w, h);
    // The cheapest way, where a step costs 1 and a step onto a damage floor as much as a long
    // detour: a walk goes round burning ground wherever a way round exists, and otherwise takes as
    // few burning steps as it can. Among ways of the same cost the first found wins, as in a
    // breadth-first search.
    std::vector<int> from(static_cast<std::size_t>(w * h), -1);  // the direction that led here
    std::vector<long> cost(static_cast<std::size_t>(w * h), -1);
    using Entry = std::tuple<long, long, int, int>;  // cost, order of arrival, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    long order = 0;
    from[static_cast<std::size_t>(f.hero_y * w + f.hero_x)] = 4;
    cost[static_cast<std::size_t>(f.hero_y * w + f.hero_x)] = 0;
    queue.emplace(0, order++, f.hero_x, f.hero_y);
    while (!queue.empty()) {
        const auto [c, seq, cx, cy] = queue.top();
        queue.pop();
        if (c != cost[static_cast<std::size_t>(cy * w + cx)]) continue;  // a dearer, older entry
        if (cx == x && cy == y) break;
        for (int d = 0; d < 4; ++d) {
            const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(d)];
            const int nx = cx + dx, ny = cy + dy;
            if (!inside(nx, ny)) continue;
            const auto at = static_cast<std::size_t>(ny * w + nx);
            const bool target = nx == x && ny == y;
            if (!walkable(g, nx, ny) || (!target && exits[at] != 0)) continue;
            const long step = f.attr_of(f.cell(nx, ny)) == kDamageFloor ? kBurningStep : 1;
            if (cost[at] != -1 && cost[at] <= c + step) continue;
            cost[at] = c + step;
            from[at] = d;
            queue.emplace(c + step, order++, nx, ny);
        }
    }
    if (from[static_cast<std::size_t>(y * w + x)] == -1) return std::nullopt;
    std::vector<int> steps;
    int cx = x, cy = y;
    while (cx != f.hero_x || cy != f.hero_y) {
        const int d = from[static_cast<std::size_t>(cy * w + cx)];
        steps.push_back(d);
        const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(d)];
        cx -= dx;
        cy -= dy;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

}  // namespace field
