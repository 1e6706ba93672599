/*
 * Turns a Song into the bytes of a format-1 MIDI file: a header, then a conductor track with the
 * title, time signature and tempo changes, then one track per Song track. Each track is first
 * gathered as timed Events in any order; track_chunk sorts them and writes the delta times.
 * Song::seconds reads the same tempo list to give the playing time up to the song's length.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include "music/song.h"

namespace soundbuild::music {

namespace {

void be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}
void be16(std::string& out, std::uint32_t v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}
// Writes v as a MIDI variable-length number: seven bits a byte, most significant group first, the
// top bit set on every byte but the last. For 200 (0xC8) the loop gathers 0x48 then 0x81 and
// writes 0x81 0x48.
void vlq(std::string& out, std::uint64_t v) {
    char buf[10];
    int n = 0;
    buf[n++] = static_cast<char>(v & 0x7F);
    while ((v >>= 7) > 0) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
    while (n > 0) out += buf[--n];
}

struct Event {
    std::int64_t tick;
    // Note-offs go before note-ons so that a note ending where the same key starts again does not
    // cut off the new note.
    int order;  // at one tick: meta and controls first, then note-offs, then note-ons
    std::string bytes;
};

// The stable sort keeps equal events in the order they were pushed, so the track name stays before
// the program and controller messages. The end-of-track meta goes at end, or straight after the
// last event if one lies later.
std::string track_chunk(std::vector<Event> events, std::int64_t end) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::string body;
    std::int64_t at = 0;
    for (const Event& e : events) {
        vlq(body, static_cast<std::uint64_t>(e.tick - at));
        body += e.bytes;
        at = e.tick;
    }
    vlq(body, static_cast<std::uint64_t>(std::max<std::int64_t>(0, end - at)));
    body += std::string("\xFF\x2F\x00", 3);
    std::string chunk = "MTrk";
    be32(chunk, static_cast<std::uint32_t>(body.size()));
    return chunk + body;
}

std::string meta_text(int type, const std::string& text) {
    std::string b;
    b += '\xFF';
    b += static_cast<char>(type);
    vlq(b, text.size());
    return b + text;
}

std::string channel_msg(int status, int channel, int a, int b = -1) {
    std::string m;
    m += static_cast<char>(status | (channel & 0x0F));
    m += static_cast<char>(a & 0x7F);
    if (b >= 0) m += static_cast<char>(b & 0x7F);
    return m;
}

}  // namespace

// Each tempo entry lasts until the next entry or the song's length, whichever comes first. Ticks
// divided by kPpq are beats of 60/bpm seconds each, so 2*kPpq ticks at 120 bpm add one second.
double Song::seconds() const {
    double s = 0;
    for (std::size_t i = 0; i < tempo.size(); ++i) {
        const std::int64_t from = tempo[i].tick;
        const std::int64_t to = i + 1 < tempo.size() ? std::min(tempo[i + 1].tick, length) : length;
        if (to > from) s += static_cast<double>(to - from) / kPpq * 60.0 / tempo[i].bpm;
    }
    return s;
}

std::string write_midi(const Song& song) {
    std::string out = "MThd";
    // Six header bytes: format 1, the track count including the conductor, and kPpq ticks per
    // quarter note.
    be32(out, 6);
    be16(out, 1);
    be16(out, static_cast<std::uint32_t>(song.tracks.size() + 1));
    be16(out, kPpq);

    // The conductor: title, metre and tempo.
    std::vector<Event> conductor;
    conductor.push_back({0, 0, meta_text(0x03, song.title)});
    {
        std::string ts = "\xFF\x58\x04";
        ts += static_cast<char>(song.meter_num);
        int d = 0;
        // The time signature stores the denominator as a power of two: 4 gives 2, 8 gives 3.
        for (int v = song.meter_den; v > 1; v >>= 1) ++d;
        ts += static_cast<char>(d);
        ts += static_cast<char>(24);
        ts += static_cast<char>(8);
        conductor.push_back({0, 0, ts});
    }
    for (const TempoChange& t : song.tempo) {
        // Tempo is stored in three bytes as microseconds per quarter note: 120 bpm gives 500000.
        const auto us = static_cast<std::uint32_t>(std::lround(60'000'000.0 / t.bpm));
        std::string b = "\xFF\x51\x03";
        b += static_cast<char>((us >> 16) & 0xFF);
        b += static_cast<char>((us >> 8) & 0xFF);
        b += static_cast<char>(us & 0xFF);
        conductor.push_back({t.tick, 0, b});
    }
    out += track_chunk(conductor, song.length);

    for (const Track& t : song.tracks) {
        // A note that starts while the same key still sounds ends the earlier one.
        std::vector<NoteEvent> notes = t.notes;
        std::stable_sort(notes.begin(), notes.end(),
                         [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
        // last holds, for each pitch, the index of the latest note at that pitch. Because the
        // notes are sorted by start, an overlapping earlier note is cut to end where the new one
        // starts. A C at 0 lasting 480 ticks, followed by a C at 240, becomes 240 long. A note cut
        // to zero length is skipped below.
        std::vector<int> last(128, -1);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            NoteEvent& n = notes[i];
            n.pitch = std::clamp(n.pitch, 0, 127);
            const int prev = last[static_cast<std::size_t>(n.pitch)];
            if (prev >= 0) {
                NoteEvent& p = notes[static_cast<std::size_t>(prev)];
                if (p.start + p.length > n.start) p.length = n.start - p.start;
            }
            last[static_cast<std::size_t>(n.pitch)] = static_cast<int>(i);
        }
        std::vector<Event> ev;
        ev.push_back({0, 0, meta_text(0x03, t.name)});
        // Channel 9 is the General MIDI percussion channel, so it gets no program change.
        // Controllers 7, 10, 91 and 93 set volume, pan, reverb and chorus.
        if (t.channel != 9) ev.push_back({0, 0, channel_msg(0xC0, t.channel, t.program)});
        ev.push_back({0, 0, channel_msg(0xB0, t.channel, 7, t.volume)});
        ev.push_back({0, 0, channel_msg(0xB0, t.channel, 10, t.pan)});
        ev.push_back({0, 0, channel_msg(0xB0, t.channel, 91, t.reverb)});
        ev.push_back({0, 0, channel_msg(0xB0, t.channel, 93, t.chorus)});
        for (const NoteEvent& n : notes) {
            // Notes that start at or past the song's length, or have no length, are dropped; the
            // others are cut at the song's length. Velocity stays at least 1 because a note-on
            // with velocity 0 counts as a note-off.
            const std::int64_t end = std::min(n.start + n.length, song.length);
            if (n.start >= song.length || end <= n.start) continue;
            ev.push_back({n.start, 2,
                          channel_msg(0x90, t.channel, n.pitch, std::clamp(n.velocity, 1, 127))});
            ev.push_back({end, 1, channel_msg(0x80, t.channel, n.pitch, 64)});
        }
        out += track_chunk(ev, song.length);
    }
    return out;
}

}  // namespace soundbuild::music
