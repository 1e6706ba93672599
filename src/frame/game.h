// The one game object. It owns every surface, table and variable for the whole run, grouped by
// the subsystem that owns each, and the services of the platform it runs on. Procedures are free
// functions in their subsystem's namespace that act on it.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "battle/battle_state.h"
#include "dialogue/dialogue_state.h"
#include "extras/extras_state.h"
#include "field/field_state.h"
#include "field/progress_state.h"
#include "frame/frame_state.h"
#include "frame/hooks.h"
#include "gfx/gfx_state.h"
#include "party/party_state.h"
#include "platform/audio.h"
#include "platform/game_folder.h"
#include "platform/instance_lock.h"
#include "platform/screen.h"
#include "save/save_state.h"
#include "scenes/scenes_state.h"
#include "shop/shop_state.h"
#include "sound/sound_state.h"

// A failure the game cannot go on from (a missing picture, map or font table). The message names
// the file and what is wrong with it.
class GameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game's one random generator: uniform numbers in [0, 1), the same sequence for the same seed
// on every machine.
class Random {
  public:
    void seed(std::uint64_t s) { engine_.seed(s); }
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // Int(next() * n): 0 .. n - 1.
    int below(int n) { return static_cast<int>(next() * n); }

  private:
    std::mt19937_64 engine_{1};
};

class Game final : public platform::SurfaceObserver {
  public:
    // The time one picture takes to reach the window. Drawing is instant here, so this is what
    // paces a tick that presents many pictures (the walking slide).
    static constexpr std::int64_t kPresentCostMs = 5;

    Game(platform::GameFolder folder, platform::Screen& screen, platform::Audio& audio);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Services.
    platform::GameFolder folder;
    platform::Screen& screen;
    platform::Audio& audio;
    Random rng;
    // The procedures of the subsystems that the frame calls, filled in by the top layer.
    frame::Hooks hooks;

    // State, by owner.
    frame::FrameState frame;
    gfx::GfxState gfx;
    dialogue::DialogueState dialogue;
    field::FieldState field;
    field::ProgressState progress;  // every persistent flag table
    battle::BattleState battle;
    party::PartyState party;
    shop::ShopState shop;
    save::SaveState save;
    extras::ExtrasState extras;
    scenes::ScenesState scenes;
    sound::SoundState sound;

    // Pacing: the game time of the running tick and the pictures it has presented so far.
    std::int64_t tick_start_ms = 0;
    int presents_in_tick = 0;
    // Shows the current picture (window and panels), without counting a present, when anything
    // the player sees changed since the last picture shown (a panel moved, was shown or hidden,
    // or was drawn into).
    void show_if_changed();

    // Set when the game ends itself; the value is the exit code.
    int quit_code = -1;
    // False once shutdown has stopped the tick and the music timer.
    bool timers_running = true;

    // Takes the folder of the player's files for this copy of the game: false only when another
    // copy holds it. When the lock cannot be taken for any other reason (a folder the game cannot
    // write, a file system without locks), folder_problem says why and the game goes on; a save
    // it cannot write is refused when the player tries.
    bool claim_game_folder();
    std::string folder_problem;

    // The window was drawn into: that picture is presented.
    void surface_drawn(const platform::Surface& surface) override;
    // A picture the screen does not look at (see platform::Screen::sees_every_picture) and that
    // is over before the tick ends: presented, counted and paced like any other, but never drawn.
    void present_unseen() { surface_drawn(gfx.s.Form1); }

  private:
    void show(const platform::Surface& window);
    // Changes whenever anything the player sees could have changed.
    std::uint64_t picture_signature() const;

    std::uint64_t shown_signature_ = 0;
    std::optional<platform::InstanceLock> lock_;
};
