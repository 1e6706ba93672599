#include "field/pathfind.h"

#include <algorithm>
#include <deque>

#include "field/exit_tables.h"
#include "field/field.h"
#include "frame/game.h"

namespace field {

namespace {

bool exit_cell(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    for (const ExitDetection& row : exit_detections()) {
        if (row.map != f.current_map || row.event >= kEventCount) continue;
        const auto k = static_cast<std::size_t>(row.event);
        if (f.event_x[k] == x && f.event_y[k] == y) return true;
    }
    return false;
}

}  // namespace

bool walkable(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return false;
    const int a = f.attr_of(f.cell(x, y));
    if (a == 1 || a == 4 || (a >= 6 && a <= 9)) return false;
    if (a == 3 && f.dive == 0) return false;
    if (a == 5 && f.wall_walk == 0) return false;
    if (f.has_npcs != 0) {
        for (int k = 0; k < f.npc_count && k < kNpcCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (f.npc_visible[i] != 0 && f.npc_x[i] == x && f.npc_y[i] == y) return false;
        }
    }
    return true;
}

std::optional<std::vector<int>> path_to(const Game& g, int x, int y) {
    const FieldState& f = g.field;
    const int w = std::min(kGridSize, std::max(f.map_width, 1));
    const int h = std::min(kGridSize, std::max(f.map_height, 1));
    auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < w && cy < h; };
    if (!inside(f.hero_x, f.hero_y) || !inside(x, y)) return std::nullopt;
    std::vector<int> from(static_cast<std::size_t>(w * h), -1);  // the direction that led here
    std::deque<std::pair<int, int>> queue{{f.hero_x, f.hero_y}};
    from[static_cast<std::size_t>(f.hero_y * w + f.hero_x)] = 4;
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        if (cx == x && cy == y) break;
        for (int d = 0; d < 4; ++d) {
            const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(d)];
            const int nx = cx + dx, ny = cy + dy;
            if (!inside(nx, ny) || from[static_cast<std::size_t>(ny * w + nx)] != -1) continue;
            const bool target = nx == x && ny == y;
            if (!walkable(g, nx, ny) || (!target && exit_cell(g, nx, ny))) continue;
            from[static_cast<std::size_t>(ny * w + nx)] = d;
            queue.emplace_back(nx, ny);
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
