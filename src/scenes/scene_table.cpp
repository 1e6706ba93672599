/*
 * Gathers the scene rows from their source lists into two tables, built once on first use and
 * sorted by id, and looks up a scene's row by binary search over either table.
 */
#include "scenes/scene_table.h"

#include <algorithm>

namespace scenes {

namespace {

std::vector<SceneRow> in_order(std::vector<SceneRow> rows) {
    // A stable sort keeps rows with the same id in their gathered order, so find_scene returns the
    // earliest one.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SceneRow& a, const SceneRow& b) { return a.id < b.id; });
    return rows;
}

}  // namespace

std::span<const SceneRow> scene_table() {
    static const std::vector<SceneRow> rows = [] {
        std::vector<SceneRow> all = opening_and_closing_scenes();
        for (SceneRow& r : story_scenes()) all.push_back(std::move(r));
        for (SceneRow& r : extras_scenes()) all.push_back(std::move(r));
        for (SceneRow& r : shop_scenes()) all.push_back(std::move(r));
        return in_order(std::move(all));
    }();
    return rows;
}

std::span<const SceneRow> second_scene_table() {
    static const std::vector<SceneRow> rows = in_order(second_table_scenes());
    return rows;
}

const SceneRow* find_scene(std::span<const SceneRow> table, int id) {
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const SceneRow& r, int n) { return r.id < n; });
    // With ids 1, 2, 32, asking for 5 lands on 32, which differs, so nullptr.
    return it != table.end() && it->id == id ? &*it : nullptr;
}

}  // namespace scenes
