/*
 * Rebuilds three families of game files (the font, the drawn art and the maps) and skips any
 * family whose inputs and earlier outputs have not changed. run_build hashes each family's inputs
 * with fnv1a into a key, seeding every chain with the hash of the tool's own executable, so a
 * rebuilt tool invalidates everything. A family is skipped only when its cached key matches and
 * outputs_intact confirms every file it wrote last time still hashes the same. After a family is
 * written, its file hashes and key replace its old entries in the Cache. The Cache is saved once,
 * after all three families succeed.
 */
#include "build.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "kit/bmp.h"
#include "maps/mapbuild.h"
#include "platform/text.h"

namespace assetbuild {

namespace fs = std::filesystem;

namespace {

// A file's bytes; an unreadable file reads as empty.
std::string read_bytes(const fs::path& p) {
    // Missing and unreadable files both come back empty, so they hash the same as an empty file
    // instead of failing the build.
    return tool::read_file(p).value_or(std::string());
}

std::string hex(std::uint64_t v) {
    static const char* d = "0123456789abcdef";
    std::string s(16, '0');
    // Fills the string from the right, one nibble at a time, so the result is always 16 lowercase
    // digits, zero-padded; 0x1f gives "000000000000001f".
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = d[v & 15];
    return s;
}

// The cache: per family, the key of its inputs and the hash of each file it wrote.
struct Cache {
    // Family name -> hex key of the inputs that family was last built from.
    std::map<std::string, std::string> keys;
    // The key is "family:game path", and the prefix lets each family find and replace only its own
    // entries.
    std::map<std::string, std::string> files;  // game path -> hash

    static Cache load(const fs::path& p) {
        Cache c;
        // An empty path turns caching off, and the result is an empty cache.
        if (p.empty()) return c;
        std::istringstream in(read_bytes(p));
        std::string kind, a, b;
        // Reads whitespace-separated triples until the first incomplete one; kinds other than
        // "key" and "file" are ignored.
        while (in >> kind >> a >> b) {
            if (kind == "key")
                c.keys[a] = b;
            else if (kind == "file")
                c.files[a] = b;
        }
        return c;
    }
    void save(const fs::path& p) const {
        if (p.empty()) return;
        std::string text;
        for (const auto& [k, v] : keys) text += "key " + k + " " + v + "\n";
        for (const auto& [k, v] : files) text += "file " + k + " " + v + "\n";
        // The directory must exist before the ofstream can create the file in it.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

// The named files under root, each by its name and bytes.
std::uint64_t hash_files(const fs::path& root, const std::vector<std::string>& names,
                         std::uint64_t h) {
    for (const auto& n : names) {
        // The name is hashed before the bytes, so renaming an input changes the key even when its
        // content is unchanged.
        h = fnv1a(n, h);
        h = fnv1a(read_bytes(root / n), h);
    }
    return h;
}

std::uint64_t hash_tree(const fs::path& dir, std::uint64_t h) {
    if (!fs::exists(dir)) return h;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration order is unspecified, so the paths are sorted to make the key
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // Hashing the path relative to dir, with forward slashes, keeps the key independent of
        // where the tree sits and of the platform's separator.
        h = fnv1a(fs::relative(f, dir).generic_string(), h);
        h = fnv1a(read_bytes(f), h);
    }
    return h;
}

// True when every file the family wrote last time is still there, byte for byte.
bool outputs_intact(const fs::path& root, const Cache& cache, const std::string& family) {
    bool any = false;
    for (const auto& [path, h] : cache.files) {
        // rfind with position 0 is a prefix test: only entries recorded under "family:" are
        // checked.
        if (path.rfind(family + ":", 0) != 0) continue;
        any = true;
        const auto bytes = tool::read_file(root / path.substr(family.size() + 1));
        if (!bytes || hex(fnv1a(*bytes)) != h) return false;
    }
    // A family with no recorded files counts as not intact, so it is rebuilt.
    return any;
}

}  // namespace

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h) {
    for (unsigned char c : bytes) {
        // One FNV-1a round per byte (xor the byte, then multiply by the 64-bit FNV prime),
        // continuing from h so that callers can chain several inputs into one hash.
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::vector<tool::OutFile> font_files(const font::FontFiles& fonts, font::SheetReport* report) {
    const font::Table table = font::make_table(kFontColumns);
    const auto sjis = platform::utf8_to_sjis(font::format_word_t(table));
    // The table text is written in Shift-JIS, so any character that has no Shift-JIS form stops
    // the build.
    if (!sjis) throw std::runtime_error("the character table does not convert to Shift-JIS");
    std::vector<tool::OutFile> out;
    out.push_back(
        {"font\\font.", kit::encode_bmp_compact(font::render_sheet(table, fonts, report))});
    out.push_back({"font\\word_t.", *sjis});
    return out;
}

std::vector<tool::OutFile> art_files(const art::Sources& sources) {
    art::Output drawn;
    art::draw_all(sources, drawn);
    std::vector<tool::OutFile> out;
    for (const auto& p : drawn.pictures) out.push_back({p.name, kit::encode_bmp_compact(p.image)});
    for (const auto& t : drawn.texts) {
        const auto sjis = platform::utf8_to_sjis(t.utf8);
        if (!sjis) throw std::runtime_error(t.name + " does not convert to Shift-JIS");
        out.push_back({t.name, *sjis});
    }
    // Two drawings must not claim one file.
    std::map<std::string, int> seen;
    // Collisions are counted by game path, so two names that game_path maps to the same file also
    // count as a clash.
    for (const auto& f : out)
        if (++seen[tool::game_path(f.name)] > 1)
            throw std::runtime_error("two drawings write " + f.name);
    return out;
}

int run_build(const Options& o) {
    const auto t0 = std::chrono::steady_clock::now();
    try {
        Cache cache = Cache::load(o.cache);
        // The tool's own binary seeds every key, so any rebuild of the tool forces all three
        // families to rebuild.
        const std::uint64_t tool = fnv1a(read_bytes("/proc/self/exe"));
        // Chained main, then fallback, on top of the tool hash; art_key continues from this value,
        // so a font change also rebuilds the art.
        const std::uint64_t fonts =
            fnv1a(read_bytes(o.fonts.fallback), fnv1a(read_bytes(o.fonts.main), tool));
        // The art is keyed on exactly what it reads: the fonts and art::input_files.
        const std::uint64_t art_key = hash_files(o.content, art::input_files(o.content), fonts);
        const std::uint64_t world = hash_tree(o.content / "world", tool);
        fs::create_directories(o.out);

        struct Family {
            std::string name;
            std::uint64_t key;
        };
        int written = 0, unchanged = 0;
        std::vector<std::string> skipped;
        for (const Family& fam :
             {Family{"font", fonts}, Family{"art", art_key}, Family{"maps", world}}) {
            const std::string key = hex(fam.key);
            // With caching off, every family is always rebuilt. operator[] yields an empty string
            // for a family never seen, which never equals a key.
            if (!o.cache.empty() && cache.keys[fam.name] == key &&
                outputs_intact(o.out, cache, fam.name)) {
                skipped.push_back(fam.name);
                continue;
            }
            std::vector<tool::OutFile> files;
            if (fam.name == "font") {
                font::SheetReport report;
                files = font_files(o.fonts, &report);
                if (!report.missing.empty()) {
                    std::string list;
                    for (const auto& m : report.missing) list += m;
                    std::cerr << "assetbuild: no glyph in either font for: " << list << "\n";
                }
                if (o.verbose)
                    std::cerr << "assetbuild: font sheet of " << report.glyphs << " glyphs\n";
            } else if (fam.name == "art") {
                files = art_files(art::Sources(o.content, o.fonts));
            } else {
                files = mapbuild::world_files(o.content / "world");
            }
            const tool::WriteResult r = tool::write_files(o.out, files);
            written += r.written;
            unchanged += r.unchanged;
            // Drops this family's old file entries first, so that the record lists exactly the
            // files produced by this build.
            for (auto it = cache.files.begin(); it != cache.files.end();)
                it =
                    it->first.rfind(fam.name + ":", 0) == 0 ? cache.files.erase(it) : std::next(it);
            for (const auto& f : files)
                cache.files[fam.name + ":" + tool::game_path(f.name)] = hex(fnv1a(f.bytes));
            // The key is recorded only after write_files has returned. An exception skips this
            // line and also skips the save, leaving the cache file on disk as it was.
            cache.keys[fam.name] = key;
        }
        // Saved once after the loop, so a failure in a later family also discards the updates
        // already recorded for earlier families in this run.
        cache.save(o.cache);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
        std::cout << "assetbuild: " << written << " files written, " << unchanged << " unchanged";
        for (const auto& s : skipped) std::cout << ", " << s << " up to date";
        std::cout << " (" << ms << " ms)\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "assetbuild: " << e.what() << "\n";
        // Every error from loading, drawing, converting or writing ends up here as one message and
        // exit code 1.
        return 1;
    }
}

}  // namespace assetbuild
