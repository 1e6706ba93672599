#include "app/state_vars.h"

#include <array>
#include <type_traits>
#include <utility>

#include "frame/game.h"
#include "platform/text.h"

namespace app {

namespace {

// Every named field of the game: each state struct lists its own (state_fields, next to the
// struct), in the order of the game object.
template <typename Each>
void all_state_fields(Game& g, Each&& each) {
    state_fields(g.frame, each);
    state_fields(g.gfx, each);
    state_fields(g.dialogue, each);
    state_fields(g.field, each);
    state_fields(g.progress, each);
    state_fields(g.battle, each);
    state_fields(g.party, each);
    state_fields(g.shop, each);
    state_fields(g.save, each);
    state_fields(g.extras, each);
    state_fields(g.scenes, each);
    state_fields(g.sound, each);
}

template <typename T>
struct ArrayOf {
    static constexpr bool value = false;
    using element = void;
};
template <typename T, std::size_t N>
struct ArrayOf<std::array<T, N>> {
    static constexpr bool value = true;
    using element = T;
};

// The kinds of field a script can use.
template <typename T>
constexpr bool kScalar = std::is_same_v<T, int> || std::is_same_v<T, std::string>;

template <typename T>
constexpr bool kNamedField = kScalar<T> ||
                             (ArrayOf<T>::value && kScalar<typename ArrayOf<T>::element>);

std::string show(int v) {
    return std::to_string(v);
}
std::string show(const std::string& s) {
    return s;
}

bool parse(std::string_view text, int& out) {
    int v = 0;
    if (!platform::parse_whole(text, v)) return false;
    out = v;
    return true;
}
bool parse(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

// Variables that index the game's tables or end a step machine take only these values: a value
// outside them would read past a table or never end.
struct Range {
    std::string_view name;
    int lo, hi;
};
constexpr Range kRanges[] = {
    {"speed_setting", 0, 2},
    {"effect_kind", 0, 4},
    {"settings_cursor", 0, 2},
};

bool in_range(std::string_view name, int v) {
    for (const Range& r : kRanges) {
        if (r.name == name) return v >= r.lo && v <= r.hi;
    }
    return true;
}

struct Name {
    std::string_view base;
    int index = -1;  // -1: none given
    bool ok = true;
};

Name split(std::string_view name) {
    Name n;
    const std::size_t open = name.find('[');
    if (open == std::string_view::npos) {
        n.base = name;
        return n;
    }
    n.base = name.substr(0, open);
    if (name.back() != ']') {
        n.ok = false;
        return n;
    }
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    n.ok = platform::parse_whole(digits, n.index) && n.index >= 0;
    return n;
}

// The field a name stands for (a scalar, one element of an array, or a whole array): calls
// found(field) with it and gives true, or gives false for an unknown name, an index on a scalar
// or an index outside the array.
template <typename Found>
bool find_field(Game& g, const Name& n, Found&& found) {
    bool known = false, ok = false;
    all_state_fields(g, [&](std::string_view name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        static_assert(kNamedField<Field>, "a named field is an int, a string or an array of them");
        if (known || name != n.base) return;
        known = true;
        if constexpr (ArrayOf<Field>::value) {
            if (n.index < 0) {
                found(field);
                ok = true;
            } else if (static_cast<std::size_t>(n.index) < field.size()) {
                found(field[static_cast<std::size_t>(n.index)]);
                ok = true;
            }
        } else if (n.index < 0) {
            found(field);
            ok = true;
        }
    });
    return ok;
}

}  // namespace

std::optional<std::string> read_state(Game& g, std::string_view name) {
    const Name n = split(name);
    if (!n.ok) return std::nullopt;
    std::string out;
    const bool found = find_field(g, n, [&](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (ArrayOf<Field>::value) {
            for (std::size_t i = 0; i < field.size(); ++i) {
                if (i > 0) out += ',';
                out += show(field[i]);
            }
        } else {
            out = show(field);
        }
    });
    if (!found) return std::nullopt;
    return out;
}

bool write_state(Game& g, std::string_view name, std::string_view value) {
    const Name n = split(name);
    if (!n.ok) return false;
    bool written = false;
    find_field(g, n, [&](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (!ArrayOf<Field>::value) {
            Field v = field;
            if (!parse(value, v)) return;
            if constexpr (std::is_same_v<Field, int>) {
                if (!in_range(n.base, v)) return;
            }
            field = std::move(v);
            written = true;
        }
    });
    return written;
}

std::vector<std::string> state_names(Game& g) {
    std::vector<std::string> names;
    all_state_fields(g, [&](std::string_view name, auto&) { names.emplace_back(name); });
    return names;
}

}  // namespace app
