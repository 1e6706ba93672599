/*
 * Works out how long a standard MIDI file plays without playing it, by scanning the bytes once
 * through a bounds-checked reader. The header gives the track count and the time division. Each
 * track's events are then walked to collect tempo changes, merged from all tracks into one
 * tick-ordered map, and the tick of each track's last event. The latest of those end ticks is
 * turned into milliseconds, either straight from SMPTE frame timing or by walking the tempo map.
 * Any malformed or truncated input yields no value.
 */
#include "platform/midi.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {

// Big-endian reader over the file bytes; reading past the end sets ok to false and yields zeros,
// so callers check ok once after a run of reads instead of after every byte.
struct Reader {
    std::string_view b;
    std::size_t pos = 0;
    bool ok = true;

    std::uint32_t byte() {
        if (pos >= b.size()) {
            ok = false;
            return 0;
        }
        return static_cast<unsigned char>(b[pos++]);
    }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | byte();
        return v;
    }
    // Variable-length quantity of at most four bytes, seven bits each with the high bit meaning
    // "more follows": 0x81 0x00 reads as 128. A fifth continuation byte clears ok.
    std::uint32_t vlq() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t c = byte();
            v = (v << 7) | (c & 0x7F);
            if ((c & 0x80) == 0) return v;
        }
        ok = false;
        return v;
    }
};

}  // namespace

std::optional<std::int64_t> midi_length_ms(std::string_view bytes) {
    Reader r{bytes};
    if (bytes.substr(0, 4) != "MThd") return std::nullopt;
    r.pos = 4;
    const std::uint32_t header_len = r.be(4);
    // The header may be longer than the six bytes read here; the first track starts after all of
    // it.
    const std::size_t header_end = r.pos + header_len;
    r.be(2);  // format
    const std::uint32_t tracks = r.be(2);
    const std::uint32_t division = r.be(2);
    if (!r.ok || header_len < 6 || division == 0) return std::nullopt;
    r.pos = header_end;

    // One map for all tracks, since a tempo change on any track applies to the whole piece.
    std::map<std::uint64_t, std::uint32_t> tempo;  // tick -> microseconds per quarter note
    std::uint64_t end_tick = 0;
    for (std::uint32_t t = 0; t < tracks && r.ok && r.pos < bytes.size(); ++t) {
        if (bytes.substr(r.pos, 4) != "MTrk") return std::nullopt;
        r.pos += 4;
        const std::uint32_t len = r.be(4);
        const std::size_t track_end = r.pos + len;
        if (!r.ok || track_end > bytes.size()) return std::nullopt;
        std::uint64_t tick = 0;
        std::uint32_t running = 0;
        while (r.ok && r.pos < track_end) {
            tick += r.vlq();
            std::uint32_t status = r.byte();
            if (status < 0x80) {  // running status: this byte is already data
                if (running == 0) return std::nullopt;
                // Step back so the byte is read again as the first data byte of the repeated
                // status.
                --r.pos;
                status = running;
            }
            if (status == 0xFF) {
                const std::uint32_t type = r.byte();
                const std::uint32_t mlen = r.vlq();
                if (type == 0x51 && mlen == 3) {
                    tempo[tick] = r.be(3);
                } else {
                    r.pos += mlen;
                }
                if (type == 0x2F) break;
            } else if (status == 0xF0 || status == 0xF7) {
                // SysEx events carry their length as a variable-length quantity and are skipped
                // whole.
                r.pos += r.vlq();
            } else {
                running = status;
                const std::uint32_t kind = status & 0xF0;
                // Program change and channel pressure carry one data byte; every other channel
                // message carries two.
                r.pos += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
        }
        // An event whose data runs past the track's declared length makes the file unreadable.
        if (!r.ok || r.pos > track_end) return std::nullopt;
        end_tick = std::max(end_tick, tick);
        r.pos = track_end;
    }
    if (!r.ok) return std::nullopt;

    if (division & 0x8000) {  // SMPTE time: frames per second and ticks per frame
        // The high byte is minus the frames per second in two's complement: 0xE7 gives 256 - 231 =
        // 25 fps. With 40 ticks a frame, 5000 ticks are 5000 * 1000 / 1000 = 5000 ms.
        const int fps = 256 - static_cast<int>((division >> 8) & 0xFF);
        const int per_frame = static_cast<int>(division & 0xFF);
        if (fps <= 0 || per_frame <= 0) return std::nullopt;
        return static_cast<std::int64_t>(end_tick * 1000 /
                                         (static_cast<std::uint64_t>(fps) * per_frame));
    }
    // Walk the tempo map up to the end.
    double us = 0;
    std::uint64_t at = 0;
    // Until the first tempo event the default of 500000 microseconds a quarter note (120 beats a
    // minute) holds.
    std::uint32_t current = 500000;
    for (const auto& [tick, value] : tempo) {
        if (tick >= end_tick) break;
        // Ticks at the tempo in force: at division 480 and 500000 us a quarter, 960 ticks add
        // 1,000,000 us.
        us += static_cast<double>(tick - at) * current / division;
        at = tick;
        current = value;
    }
    us += static_cast<double>(end_tick - at) * current / division;
    // Rounded to the nearest millisecond.
    return static_cast<std::int64_t>(us / 1000.0 + 0.5);
}

}  // namespace platform
