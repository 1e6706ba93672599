/*
 * Maps effect and voice ids to wave file names by indexing two constant arrays, and works out
 * which effect a party member's blow plays. se_file and voice_file check the id against the table
 * size and return nullptr outside it; se_files and voice_files expose the whole arrays as spans.
 * attack_effect first turns a (member, weapon) pair into an entry of the attack-kind table through
 * attack_entry, then plays effect 4 for kind 1 and effect 3 for anything else, including a pair
 * with no entry.
 */
#include "sound/effect_table.h"

namespace sound {
namespace {

// By effect id, six to a row: ids 0-5, 6-11, ...
constexpr std::array<const char*, kEffectCount> kSeFile = {
    "Decision.wav", "select.wav",   "Buzzer.wav",   "Atack.wav",    "Atack2.wav",  "stundm.wav",
    "Crack.wav",    "Crack.wav",    "hphealin.wav", "Mphealin.wav", "EXPLOS1.wav", "redister.wav",
    "chime.wav",    "chime.wav",    "elevator.wav", "Swing.wav",    "itemuse.wav", "fire.wav",
    "falled.wav",   "Crack.wav",    "Ice.wav",      "thunder1.wav", "ELECT.wav",   "powerup.wav",
    "encount.wav",  "guna.wav",     "gun.wav",      "swing.wav",    "missile.wav", "strike.wav",
    "strike.wav",   "Atack2.wav",   "EXPLOS1.wav",  "open.wav",     "lock.wav",    "sound.wav",
    "Sthealin.wav", "change.wav",   "switch.wav",   "arm.wav",      "create1.wav", "create2.wav",
    "atack3.wav",   "saw.wav",      "pick.wav",     "EXPLOS2.wav",  "wall.wav",    "EXPLOS3.wav",
    "EXPLOS4.wav",  "thunder2.wav", "thunder3.wav", "lock.wav",     "create3.wav", "create4.wav",
    "chipcrac.wav", "powerd.wav",   "Atack3.wav",   "door.wav",     "beam.wav",    "door2.wav",
    "alarm.wav",    "presser.wav",  "on.wav",       "shot1.wav",    "switch2.wav", "fight1.wav",
    "atack.wav",    "smash4.wav",   "dooropen.wav", "doorclos.wav", "smash7.wav",  "scare.wav",
    "anger.wav",    "trip.wav",     "smash5.wav",   "smash6.wav",   "ruin.wav",    "shock.wav",
    "catch.wav",    "smash9.wav",   "smash10.wav",  "slap.wav",     "metal.wav",   "drop.wav",
    "wood.wav",     "fall.wav",     "smash11.wav",  "buzzer2.wav",  "video.wav",   "insert1.wav",
    "open2.wav",    "shake.wav",    "down.wav",     "gun.wav",      "jump.wav",    "gun2.wav",
    "gun2a.wav",    "boom.wav",     "smash.wav",    "heala.wav",    "title.wav",   "crash.wav",
    "tearup.wav",   "song.wav",     "zoom.wav",     "elec2.wav",    "shop1.wav",   "door3.wav",
    "phone1.wav",   "erase.wav",    "bike.wav",     "bike2.wav",    "scare2.wav",  "inflate.wav",
    "fairue.wav",   "swim.wav",     "water.wav",
};

constexpr std::array<const char*, kVoiceCount> kVoiceFile = {
    "destroy.wav", "damage1.wav", "damage2.wav", "welcome1.wav",
    "thank1.wav",  "push1.wav",   "zzz.wav",
};

// Columns past a member's weapons are never read and stay 0.
constexpr AttackSoundKinds kAttackSoundKind = {{
    {0, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 1, 0},
    {0, 1, 0, 1, 1, 0},
    {0, 1, 0, 0, 0, 0},
}};

// The entry of attack_sound_kind that member m's weapon w reads: {row, column}, or {-1, -1}.
std::array<int, 2> attack_entry(int m, int w) {
    // Members 0 and 1 read their own row at column w, so any w passes through unchecked here.
    // Members 2 and 3 fold weapon ranges onto columns, e.g. member 2 with weapon 6 reads {2, 3},
    // and member 3 with weapon 9 reads {3, 4}.
    switch (m) {
        case 0:
        case 1:
            if (w == 11) return {0, 1};
            return {m, w};
        case 2:
            if (w == 0 || w == 1) return {2, w};
            if (w >= 5 && w <= 7) return {2, w - 3};
            if (w == 12) return {0, 1};
            break;
        case 3:
            if (w == 0 || w == 1) return {3, w};
            if (w >= 8 && w <= 10) return {3, w - 5};
            if (w == 13) return {0, 0};
            break;
        default:
            break;
    }
    // Every pair not matched above, including members outside 0..3, ends here and reads no table
    // entry.
    return {-1, -1};
}

}  // namespace

const char* se_file(int id) {
    if (id < 0 || id >= kEffectCount) return nullptr;
    return kSeFile[static_cast<std::size_t>(id)];
}

const char* voice_file(int id) {
    if (id < 0 || id >= kVoiceCount) return nullptr;
    return kVoiceFile[static_cast<std::size_t>(id)];
}

std::span<const char* const> se_files() {
    return kSeFile;
}
std::span<const char* const> voice_files() {
    return kVoiceFile;
}

const AttackSoundKinds& attack_sound_kind() {
    return kAttackSoundKind;
}

int attack_effect(int member, int weapon) {
    const auto [row, col] = attack_entry(member, weapon);
    int kind = 0;
    // The column bound matters because members 0 and 1 pass w straight through: a weapon of 6 or
    // more, or a negative one, skips the lookup and keeps kind 0.
    if (row >= 0 && col >= 0 && col < 6) {
        kind = kAttackSoundKind[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    // Worked cases: member 2 with weapon 6 reads row 2, column 3, which holds 1, giving 4; member
    // 3 with weapon 13 reads row 0, column 0, which holds 0, giving 3.
    return kind == 1 ? 4 : 3;
}

}  // namespace sound
