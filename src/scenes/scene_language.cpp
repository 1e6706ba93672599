/*
 * Implements the scene language, a way to write scenes as numbered steps. Builder functions turn
 * instructions (Instr) into steps and parts; program() joins the parts into a Program, resolves
 * each label to a step index, and records every rule a step breaks in faults. At run time,
 * run_step runs one step per tick against the Game, using g.frame.scene_step as the 1-based
 * current step; 0 or any value past the last step runs nothing. perform reports back one of kGoOn,
 * kStay, kOwn or a 0-based jump target, and run_step turns that into the next scene_step. flow_of
 * and describe read programs back, for the checker and for fault messages.
 */
#include "scenes/scene_language.h"

#include <algorithm>
#include <array>

#include "dialogue/dialogue.h"
#include "dialogue/messages.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/effects.h"
#include "party/recovery.h"
#include "scenes/scenes.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace scenes {

namespace {

// A scene tick lasts this many milliseconds; pause converts its milliseconds into ticks by
// rounding up.
constexpr int kSceneTickMs = 50;

// ---- Values and tests ----

int* flag_ref(Game& g, field::FlagTable table, int index) {
    return g.progress.flag(table, index);
}

// The number a value names; nullptr for an index outside its table (the check refuses those).
int* ref(Game& g, const Value& v) {
    // Only condition and magic_count check the index here, against 0 to 3. A flag passes its table
    // and index to progress.flag, and every other kind ignores the index and names a single field.
    switch (v.kind) {
        case Value::Kind::flag:
            return flag_ref(g, v.table, v.index);
        case Value::Kind::chips:
            return &g.party.chip_count;
        case Value::Kind::money:
            return &g.party.money;
        case Value::Kind::party_size:
            return &g.party.party_size;
        case Value::Kind::condition:
            return v.index >= 0 && v.index < 4
                       ? &g.party.condition[static_cast<std::size_t>(v.index)]
                       : nullptr;
        case Value::Kind::counter:
            // This is also the tick count of pause, which sets it back to 0 when a pause ends, so
            // setting or reading counter interacts with pauses.
            return &g.scenes.scene_counter;
        case Value::Kind::secret_stage:
            return &g.party.secret_stage;
        case Value::Kind::warp_count:
            return &g.party.warp_count;
        case Value::Kind::magic_count:
            return v.index >= 0 && v.index < 4
                       ? &g.party.magic_count[static_cast<std::size_t>(v.index)]
                       : nullptr;
    }
    return nullptr;
}

int read(Game& g, const Value& v) {
    const int* p = ref(g, v);
    // A value with no number reads as 0, so a test on it behaves as if it held 0.
    return p != nullptr ? *p : 0;
}

bool holds(Game& g, const Test& t) {
    switch (t.kind) {
        case Test::Kind::compare: {
            const int n = read(g, t.value);
            switch (t.cmp) {
                case Test::Cmp::eq:
                    return n == t.a;
                case Test::Cmp::ne:
                    return n != t.a;
                case Test::Cmp::lt:
                    return n < t.a;
                case Test::Cmp::le:
                    return n <= t.a;
                case Test::Cmp::gt:
                    return n > t.a;
                case Test::Cmp::ge:
                    return n >= t.a;
            }
            // Reached only for a cmp outside the six listed, which then never holds.
            return false;
        }
        case Test::Kind::between: {
            const int n = read(g, t.value);
            // Both bounds are inclusive: between(v, 2, 4) holds for 2, 3 and 4.
            return n >= t.a && n <= t.b;
        }
        case Test::Kind::key_pressed:
            // Any pressed key counts, and unlike any_key the key is not consumed here.
            return g.frame.key_code != frame::KeyCode::none;
        case Test::Kind::holds_item:
            return std::find(g.party.item_box.begin(), g.party.item_box.end(), t.a) !=
                   g.party.item_box.end();
    }
    return false;
}

Test compare(Value v, Test::Cmp cmp, int n) {
    Test t;
    t.kind = Test::Kind::compare;
    t.cmp = cmp;
    t.value = v;
    t.a = n;
    return t;
}

Value flag(field::FlagTable table, int index) {
    return Value{Value::Kind::flag, table, index};
}

Value of_kind(Value::Kind kind, int index = 0) {
    // The table is set to story only to fill the field; ref and describe ignore it for every kind
    // but flag.
    return Value{kind, field::FlagTable::story, index};
}

// ---- Building ----

Instr make(Op op, int a = 0, int b = 0, int c = 0, int d = 0) {
    // Arguments that are not passed stay 0; each op reads only the ones it needs.
    Instr i;
    i.op = op;
    i.a = a;
    i.b = b;
    i.c = c;
    i.d = d;
    return i;
}

Instr named(Op op, std::string_view text, int a = 0) {
    Instr i = make(op, a);
    i.text = std::string(text);
    return i;
}

// ---- Running ----

// What running an instruction leaves to the runner.
constexpr int kGoOn = -1;  // the next instruction follows (or the next step, on the next tick)
constexpr int kStay = -2;  // the step runs again on the next tick
constexpr int kOwn = -3;   // the instruction has set scene_step itself: a wait or a hand-over
// Zero and above: the index of the step a jump goes to.

std::string in_folder(std::string_view folder, const std::string& file) {
    return std::string(folder) + file;
}

// Declared ahead because either runs its chosen arm through perform_all, which calls perform
// again.
int perform_all(Game& g, const std::vector<Instr>& list, int pc);

// pc is the current step, 1-based as in scene_step. The result is kGoOn, kStay, kOwn or a 0-based
// step index, which run_step turns into the next scene_step.
int perform(Game& g, const Instr& i, int pc) {
    frame::FrameState& f = g.frame;
    switch (i.op) {
        case Op::window:
            dialogue::メッセージウインドゥ出現(g);
            return kGoOn;
        case Op::line:
            dialogue::Message(g, i.a, i.b);
            return kGoOn;
        case Op::key:
            // kwtt sees the step's own number in scene_step, and the result kOwn makes run_step
            // leave whatever scene_step it sets.
            frame::kwtt(g);
            return kOwn;
        case Op::close_window:
            dialogue::メッセージウインドゥ消去(g);
            return kGoOn;
        case Op::hide_window:
            g.gfx.s.msgbx.visible = false;
            dialogue::Meser(g);
            return kGoOn;
        case Op::picture:
            gfx::grpl(g, in_folder(kPictureFolder, i.text));
            return kGoOn;
        case Op::show_picture:
            gfx::grpl2(g, in_folder(kPictureFolder, i.text));
            return kGoOn;
        case Op::clear_picture:
            g.gfx.s.buffer2.load_picture(platform::Image{});
            return kGoOn;
        case Op::wipe:
            gfx::画面エフェクト初期(g, i.a);
            return kGoOn;
        case Op::wait_wipe:
            gfx::画面エフェクト処理(g);
            return kOwn;
        case Op::present:
            gfx::画面描き換え(g);
            return kGoOn;
        case Op::music:
            sound::Midiplay(g, in_folder(kMusicFolder, i.text), 1);
            return kGoOn;
        case Op::music_once:
            sound::Midiplay(g, in_folder(kMusicFolder, i.text), 0);
            return kGoOn;
        case Op::wait_music:
            // The step holds until the sound state reports no music playing, so music_to_end moves
            // on only when the piece is over.
            return g.sound.music_playing != 0 ? kStay : kGoOn;
        case Op::stop_music:
            sound::midistop(g);
            return kGoOn;
        case Op::map_music:
            sound::f_bgm(g, g.field.current_map);
            return kGoOn;
        case Op::sound:
            sound::Soundpl(g, i.a);
            return kGoOn;
        case Op::stop_sound:
            sound::Soundst(g);
            return kGoOn;
        case Op::pause:
            // scene_counter counts ticks of the pause. With i.a equal to 3, the step stays on the
            // first two ticks and goes on at the third, and the counter is left at 0 for the next
            // pause.
            if (++g.scenes.scene_counter < i.a) return kStay;
            g.scenes.scene_counter = 0;
            return kGoOn;
        case Op::any_key:
            // The key is taken after the accept sound plays, so a later wait does not see the same
            // press.
            if (f.key_code == frame::KeyCode::none) return kStay;
            sound::Soundpl(g, sound::kSoundAccept);
            f.key_code = frame::KeyCode::none;
            return kGoOn;
        case Op::set:
            // A value that has no number leaves the write out instead of writing through nullptr.
            if (int* p = ref(g, i.value)) *p = i.a;
            return kGoOn;
        case Op::add:
            if (int* p = ref(g, i.value)) *p += i.a;
            return kGoOn;
        case Op::recover:
            party::完全回復(g);
            return kGoOn;
        case Op::refresh_map:
            field::マップイベント更新(g);
            return kGoOn;
        case Op::jump:
            // target is the 0-based step index that resolve found for the label.
            return i.target;
        case Op::jump_if:
            return holds(g, i.test) ? i.target : kGoOn;
        case Op::either:
            // The chosen arm runs with the same pc, and its first result other than kGoOn becomes
            // this instruction's result, so a jump or wait inside an arm acts for the whole step.
            return perform_all(g, holds(g, i.test) ? i.then : i.otherwise, pc);
        case Op::custom:
            i.action(g);
            return kGoOn;
        case Op::custom_jump:
            return i.check(g) ? i.target : kGoOn;
        case Op::custom_wait:
            // The check runs again on every tick until it holds, with the step held meanwhile.
            return i.check(g) ? kGoOn : kStay;
        case Op::to_field:
        case Op::key_to_field:
            // Back to walking: the exit that started the scene (an inspection or a person's talk
            // can set one) is spent, or the field would take it again at the next step and the
            // scene would never let go.
            g.field.pending_exit = 0;
            // to_field goes back at once, while key_to_field first waits for a key through kwtt
            // and then takes the back_to_field action.
            if (i.op == Op::to_field) {
                field::マップ復帰1(g, 1);
                return kOwn;
            }
            f.after_key_action = frame::AfterKey::back_to_field;
            frame::kwtt(g);
            return kOwn;
        case Op::reenter:
            reenter_map(g, i.a, i.b);
            return kOwn;
        case Op::enter_map:
            frame::総合(g, frame::GameMode::idle);
            // scene_step 0 stops run_step from running any further step of this program.
            f.scene_step = 0;
            field::マップ展開(g, i.a, i.b, i.c, 0);
            // With a negative d, the facing is not set here.
            if (i.d >= 0) g.field.facing = i.d;
            field::mapdisp1(g);
            return kOwn;
        case Op::show_field:
            frame::総合(g, frame::GameMode::idle);
            f.scene_step = 0;
            field::mapdisp3(g);
            return kOwn;
        case Op::hand_back:
            // Back through the opening wipe, the map's patches applied again and no exit left
            // pending, so the game never waits on a scene that does nothing.
            frame::総合(g, frame::GameMode::idle);
            f.scene_step = 0;
            g.gfx.s.msgbx.visible = false;
            field::fin_prces(g);
            field::キャラM除去(g);
            field::mapdisp3(g);
            return kOwn;
        case Op::next_scene:
            evttr(g, i.a);
            return kOwn;
        case Op::boss_begin:
            dialogue::メッセージウインドゥ消去(g);
            // Returns kGoOn, so the step advances while the close-disc wipe runs; boss() puts
            // boss_enter in the following step.
            g.battle.boss_id = i.a;
            f.after_effect_action = frame::AfterEffect::boss_battle;
            gfx::画面エフェクト初期(g, kCloseDisc);
            return kGoOn;
        case Op::boss_enter:
            // When the disc wipe ends, the after-effect action starts the battle.
            f.scene_step = 0;
            frame::総合(g, frame::GameMode::idle);
            frame::総合(g, frame::GameMode::wipe);
            return kOwn;
        case Op::staff_roll:
            sound::midistop(g);
            sound::Midiplay(g, in_folder(kMusicFolder, i.text), 0);
            extras::staff_roll_begin(g);
            f.scene_step = 0;
            return kOwn;
        case Op::ending_choice:
            dialogue::選択肢準備(g, 17, 2, 1, i.text);
            return kOwn;
        case Op::file_screen:
            frame::総合(g, frame::GameMode::idle);
            flllll(g);
            return kOwn;
        case Op::custom_end:
            // The action decides where control goes. If it leaves scene_step alone, scene_step is
            // still pc, so this step runs again on the next tick.
            i.action(g);
            return kOwn;
    }
    // Every op is handled above; this only satisfies compilers for values outside the enum.
    return kGoOn;
}

int perform_all(Game& g, const std::vector<Instr>& list, int pc) {
    for (const Instr& i : list) {
        g.frame.scene_step = pc;  // every instruction of the step sees the step's own number
        const int r = perform(g, i, pc);
        // The first result other than kGoOn ends the list; the instructions after it do not run in
        // this tick.
        if (r != kGoOn) return r;
    }
    return kGoOn;
}

// ---- Putting a program together ----

bool needs_label(Op op) {
    // These ops name a label in text and need a resolved target.
    return op == Op::jump || op == Op::jump_if || op == Op::custom_jump;
}

bool ends_its_step(const Instr& i) {
    const Flow fl = flow_of(i);
    // Control never reaches an instruction after one of these in the same list, so resolve
    // requires these to come last.
    return fl == Flow::advances || fl == Flow::hands_over || fl == Flow::jumps;
}

// An instruction that holds its step while it waits. Whatever ran before it in the same step
// would run again on every tick of the wait, so a wait comes first in its step.
bool waits(const Instr& i) {
    const Flow fl = flow_of(i);
    // key_to_field counts as a wait because it waits for a key through kwtt like key does, even
    // though flow_of counts it as a hand-over.
    return fl == Flow::waits || fl == Flow::advances || i.op == Op::key_to_field;
}

void resolve(std::vector<Instr>& list, const Program& p, int step, bool after_others,
             std::vector<std::string>& faults) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        Instr& i = list[k];
        // after_others is true when anything came before this list in its step, so a wait placed
        // first in an arm is still refused unless the either itself comes first.
        if (waits(i) && (k > 0 || after_others)) {
            faults.push_back("step " + std::to_string(step + 1) + ": '" + describe(i) +
                             "' waits, so it must come first in its step");
        }
        if (ends_its_step(i) && k + 1 < list.size()) {
            faults.push_back("step " + std::to_string(step + 1) + ": '" + describe(i) +
                             "' must end its step; what follows it never runs");
        }
        if (needs_label(i.op)) {
            // The first label with the name wins; a duplicate name has already been reported by
            // program().
            const auto it = std::find_if(p.labels.begin(), p.labels.end(),
                                         [&](const auto& l) { return l.first == i.text; });
            if (it == p.labels.end()) {
                faults.push_back("step " + std::to_string(step + 1) + ": no label '" + i.text +
                                 "'");
            } else if (it->second >= static_cast<int>(p.steps.size())) {
                faults.push_back("label '" + i.text + "' has no step after it");
            } else {
                // target is 0-based; run_step adds 1 when the jump is taken.
                i.target = it->second;
            }
        }
        if ((i.op == Op::custom || i.op == Op::custom_end) && i.action == nullptr) {
            faults.push_back("step " + std::to_string(step + 1) +
                             ": a custom step without a function");
        }
        if ((i.op == Op::custom_jump || i.op == Op::custom_wait) && i.check == nullptr) {
            faults.push_back("step " + std::to_string(step + 1) +
                             ": a custom step without a function");
        }
        // Both arms are checked with the same step number, and anything before the either counts
        // as coming before the arm.
        resolve(i.then, p, step, after_others || k > 0, faults);
        resolve(i.otherwise, p, step, after_others || k > 0, faults);
    }
}

}  // namespace

// ---- Values and tests ----

Value story(int i) {
    return flag(field::FlagTable::story, i);
}
Value story2(int i) {
    return flag(field::FlagTable::story2, i);
}
Value story3(int i) {
    return flag(field::FlagTable::story3, i);
}
Value map_flag(int i) {
    return flag(field::FlagTable::map, i);
}
Value valuable(int i) {
    return flag(field::FlagTable::valuable, i);
}
Value picture(int i) {
    return flag(field::FlagTable::picture, i);
}
Value treasure(int id) {
    // Treasure ids start at 1: treasure(1) is index 0 of the treasure table.
    return flag(field::FlagTable::treasure, id - 1);
}
Value chips() {
    return of_kind(Value::Kind::chips);
}
Value money() {
    return of_kind(Value::Kind::money);
}
Value party_size() {
    return of_kind(Value::Kind::party_size);
}
Value condition(int member) {
    return of_kind(Value::Kind::condition, member);
}
Value counter() {
    return of_kind(Value::Kind::counter);
}
Value secret_stage() {
    return of_kind(Value::Kind::secret_stage);
}
Value warp_count() {
    return of_kind(Value::Kind::warp_count);
}
Value magic_count(int member) {
    return of_kind(Value::Kind::magic_count, member);
}

// These operators build tests rather than compare: story(5) == 1 is a Test that reads story flag 5
// when it runs.
Test operator==(Value v, int n) {
    return compare(v, Test::Cmp::eq, n);
}
Test operator!=(Value v, int n) {
    return compare(v, Test::Cmp::ne, n);
}
Test operator<(Value v, int n) {
    return compare(v, Test::Cmp::lt, n);
}
Test operator<=(Value v, int n) {
    return compare(v, Test::Cmp::le, n);
}
Test operator>(Value v, int n) {
    return compare(v, Test::Cmp::gt, n);
}
Test operator>=(Value v, int n) {
    return compare(v, Test::Cmp::ge, n);
}
// Both ends are inclusive, as holds checks them.
Test between(Value v, int low, int high) {
    Test t;
    t.kind = Test::Kind::between;
    t.value = v;
    t.a = low;
    t.b = high;
    return t;
}
Test key_pressed() {
    Test t;
    t.kind = Test::Kind::key_pressed;
    return t;
}
Test holds_item(int item_id) {
    Test t;
    t.kind = Test::Kind::holds_item;
    t.a = item_id;
    return t;
}

// ---- Programs ----

Step::Step(Instr i) {
    // A single instruction converts to a one-instruction step, and, through the Part constructors,
    // to a one-step part, so builders can mix Instr, Step and Part in one list.
    does.push_back(std::move(i));
}

Part::Part(Instr i) {
    steps.emplace_back(std::move(i));
}

Part::Part(Step s) {
    steps.push_back(std::move(s));
}

Program program(std::initializer_list<Part> parts) {
    return program(std::vector<Part>(parts));
}

// Joins parts into one and moves each label by the steps before its part: a label at 0 in a part
// that follows 3 steps ends up at 3. Duplicate names are not checked here; program() reports them.
Part sequence(std::initializer_list<Part> parts) {
    Part whole;
    for (const Part& part : parts) {
        const int base = static_cast<int>(whole.steps.size());
        for (const auto& [name, at] : part.labels) whole.labels.emplace_back(name, base + at);
        whole.steps.insert(whole.steps.end(), part.steps.begin(), part.steps.end());
    }
    return whole;
}

// Joins parts the same way as sequence. A label defined twice is reported but kept, so resolve
// uses the first one.
Program program(const std::vector<Part>& parts) {
    Program p;
    for (const Part& part : parts) {
        const int base = static_cast<int>(p.steps.size());
        for (const auto& label : part.labels) {
            const std::string& name = label.first;
            const bool known = std::any_of(p.labels.begin(), p.labels.end(),
                                           [&](const auto& l) { return l.first == name; });
            if (known) p.faults.push_back("label '" + name + "' is defined twice");
            p.labels.emplace_back(name, base + label.second);
        }
        p.steps.insert(p.steps.end(), part.steps.begin(), part.steps.end());
    }
    if (p.steps.empty()) p.faults.emplace_back("the program has no steps");
    // resolve only reads p, so its faults go into a list of their own; they are appended after the
    // label and empty-program faults.
    std::vector<std::string> faults;
    for (std::size_t s = 0; s < p.steps.size(); ++s) {
        if (p.steps[s].does.empty()) {
            faults.push_back("step " + std::to_string(s + 1) + " does nothing");
        }
        resolve(p.steps[s].does, p, static_cast<int>(s), false, faults);
    }
    p.faults.insert(p.faults.end(), faults.begin(), faults.end());
    return p;
}

// scene_step is 1-based. 0, or any value past the last step, runs nothing, which is how hand-overs
// that set scene_step to 0 stop the program.
void run_step(Game& g, const Program& p) {
    const int pc = g.frame.scene_step;
    if (pc < 1 || pc > static_cast<int>(p.steps.size())) return;
    const int r = perform_all(g, p.steps[static_cast<std::size_t>(pc - 1)].does, pc);
    // At scene_step 3, kGoOn moves to 4, kStay keeps 3, a jump to index 4 gives 5, and kOwn leaves
    // whatever the instruction set.
    if (r == kGoOn) {
        g.frame.scene_step = pc + 1;
    } else if (r == kStay) {
        g.frame.scene_step = pc;
    } else if (r >= 0) {
        g.frame.scene_step = r + 1;
    }
}

// ---- Instructions ----

Instr window() {
    return make(Op::window);
}
Instr line(int scenario, int n) {
    return make(Op::line, scenario, n);
}
Instr key() {
    return make(Op::key);
}
Instr close_window() {
    return make(Op::close_window);
}
Instr hide_window() {
    return make(Op::hide_window);
}
Part say(int scenario, int n) {
    return say(scenario, n, n);
}
Part say(int scenario, int first, int last) {
    Part p;
    for (int n = first; n <= last; ++n) {
        p.steps.emplace_back(line(scenario, n));
        p.steps.emplace_back(key());
    }
    return p;
}
// Two steps, because wait_wipe must come first in its own step.
Part close() {
    Part p;
    p.steps.emplace_back(close_window());
    p.steps.emplace_back(wait_wipe());
    return p;
}

Part talk(int scenario, int first, int last) {
    Part p(window());
    Part lines = say(scenario, first, last - 1);
    p.steps.insert(p.steps.end(), lines.steps.begin(), lines.steps.end());
    p.steps.emplace_back(line(scenario, last));
    p.steps.emplace_back(key_to_field());
    return p;
}

Instr picture(std::string_view file) {
    return named(Op::picture, file);
}
Instr show_picture(std::string_view file) {
    return named(Op::show_picture, file);
}
Instr clear_picture() {
    return make(Op::clear_picture);
}
Instr wipe(int kind) {
    return make(Op::wipe, kind);
}
Instr wait_wipe() {
    return make(Op::wait_wipe);
}
Instr present() {
    return make(Op::present);
}
Part fade_in() {
    Part p;
    p.steps.emplace_back(wipe(kOpenBox));
    p.steps.emplace_back(wait_wipe());
    return p;
}
Part fade_in(std::string_view file) {
    Part p;
    // The picture and the opening wipe share one step; the wait gets a step of its own, since a
    // wait must come first in its step.
    p.steps.push_back(together(picture(file), wipe(kOpenBox)));
    p.steps.emplace_back(wait_wipe());
    return p;
}
Part fade_out() {
    Part p;
    p.steps.emplace_back(wipe(kCloseBox));
    p.steps.emplace_back(wait_wipe());
    return p;
}
// Ends with the last key step and no hand-over, so a program using it adds its own ending.
Part talk_over(std::string_view file, int scenario, int first, int last) {
    Part p;
    p.steps.emplace_back(picture(file));
    for (Part piece : {fade_in(), Part(window()), say(scenario, first, last)}) {
        p.steps.insert(p.steps.end(), piece.steps.begin(), piece.steps.end());
    }
    return p;
}

Instr music(std::string_view file) {
    return named(Op::music, file);
}
Instr music_once(std::string_view file) {
    return named(Op::music_once, file);
}
Instr wait_music() {
    return make(Op::wait_music);
}
Part music_to_end(std::string_view file) {
    Part p;
    p.steps.emplace_back(music_once(file));
    p.steps.emplace_back(wait_music());
    return p;
}
Instr stop_music() {
    return make(Op::stop_music);
}
Instr map_music() {
    return make(Op::map_music);
}
Instr sound(int id) {
    return make(Op::sound, id);
}
Instr stop_sound() {
    return make(Op::stop_sound);
}

Instr pause(int ms) {
    // Milliseconds round up to whole ticks, at least one: pause(120) waits (120 + 49) / 50 = 3
    // ticks, and pause(0) waits 1.
    return make(Op::pause, std::max(1, (ms + kSceneTickMs - 1) / kSceneTickMs));
}
Instr any_key() {
    return make(Op::any_key);
}

Instr set(Value v, int n) {
    Instr i = make(Op::set, n);
    i.value = v;
    return i;
}
Instr clear(Value v) {
    return set(v, 0);
}
Instr add(Value v, int n) {
    Instr i = make(Op::add, n);
    i.value = v;
    return i;
}
Instr recover() {
    return make(Op::recover);
}
Instr refresh_map() {
    return make(Op::refresh_map);
}

// A label part has no steps. Its position 0 becomes, in sequence or program, the index of the
// first step that follows it.
Part label(std::string_view name) {
    Part p;
    p.labels.emplace_back(std::string(name), 0);
    return p;
}
Instr jump(std::string_view label) {
    return named(Op::jump, label);
}
Instr jump_if(Test t, std::string_view label) {
    Instr i = named(Op::jump_if, label);
    i.test = t;
    return i;
}
// Only the instruction lists of the two steps are kept; they run inside the step that holds the
// either.
Instr either(Test t, Step then, Step otherwise) {
    Instr i = make(Op::either);
    i.test = t;
    i.then = std::move(then.does);
    i.otherwise = std::move(otherwise.does);
    return i;
}
Instr custom(Action fn) {
    Instr i = make(Op::custom);
    i.action = fn;
    return i;
}
// The check runs once when the instruction is reached; if it holds, control jumps to the label.
Instr custom(Check fn, std::string_view label) {
    Instr i = named(Op::custom_jump, label);
    i.check = fn;
    return i;
}
Instr custom_wait(Check fn) {
    Instr i = make(Op::custom_wait);
    i.check = fn;
    return i;
}
// The action must move control itself; flow_of counts this instruction as a hand-over.
Instr custom_end(Action fn) {
    Instr i = make(Op::custom_end);
    i.action = fn;
    return i;
}

Instr to_field() {
    return make(Op::to_field);
}
Instr key_to_field() {
    return make(Op::key_to_field);
}
Instr reenter(int entry, int facing) {
    return make(Op::reenter, entry, facing);
}
Instr enter_map(int map, int entry, int music, int facing) {
    return make(Op::enter_map, map, entry, music, facing);
}
Instr show_field() {
    return make(Op::show_field);
}
Instr hand_back() {
    return make(Op::hand_back);
}
Instr next_scene(int n) {
    return make(Op::next_scene, n);
}
// Two steps: boss_begin starts the wipe and goes on, and boss_enter on the next tick ends the
// program so the wipe's after-effect can start the battle.
Part boss(int boss_id) {
    Part p;
    p.steps.emplace_back(make(Op::boss_begin, boss_id));
    p.steps.emplace_back(make(Op::boss_enter, boss_id));
    return p;
}
Instr staff_roll(std::string_view closing_piece) {
    return named(Op::staff_roll, closing_piece);
}
Instr ending_choice(std::string_view options) {
    return named(Op::ending_choice, options);
}
Instr file_screen() {
    return make(Op::file_screen);
}

// ---- Reading programs ----

Flow flow_of(const Instr& i) {
    // This is the checker's view of each op. advances leaves the step for the next one once the
    // wait ends, waits holds the step, may_jump may jump or go on, and hands_over leaves the
    // program.
    switch (i.op) {
        case Op::key:
        case Op::wait_wipe:
            return Flow::advances;
        case Op::wait_music:
        case Op::pause:
        case Op::any_key:
        case Op::custom_wait:
            return Flow::waits;
        case Op::jump:
            return Flow::jumps;
        case Op::jump_if:
        case Op::custom_jump:
            return Flow::may_jump;
        case Op::either:
            return Flow::branches;
        case Op::to_field:
        case Op::key_to_field:
        case Op::reenter:
        case Op::enter_map:
        case Op::show_field:
        case Op::hand_back:
        case Op::next_scene:
        case Op::boss_enter:
        case Op::staff_roll:
        case Op::ending_choice:
        case Op::file_screen:
        case Op::custom_end:
            return Flow::hands_over;
        default:
            return Flow::goes_on;
    }
}

std::string describe(const Value& v) {
    // Indexed by the FlagTable value, so this order must match that enum's order.
    static constexpr std::array<std::string_view, 7> kTables = {
        "story", "story2", "story3", "map_flag", "valuable", "picture", "treasure_opened"};
    switch (v.kind) {
        case Value::Kind::flag:
            return std::string(kTables[static_cast<std::size_t>(v.table)]) + "[" +
                   std::to_string(v.index) + "]";
        case Value::Kind::chips:
            return "chips";
        case Value::Kind::money:
            return "money";
        case Value::Kind::party_size:
            return "party_size";
        case Value::Kind::condition:
            return "condition[" + std::to_string(v.index) + "]";
        case Value::Kind::counter:
            return "counter";
        case Value::Kind::secret_stage:
            return "secret_stage";
        case Value::Kind::warp_count:
            return "warp_count";
        case Value::Kind::magic_count:
            return "magic_count[" + std::to_string(v.index) + "]";
    }
    return "?";
}

std::string describe(const Instr& i) {
    // Indexed by the Op value, so this order must match the enum's. The static_assert keeps one
    // name per op plus a final "?", which std::min uses for any value past the end.
    static constexpr std::array<std::string_view, 44> kNames = {
        "window",        "line",        "key",          "close_window",
        "hide_window",   "picture",     "show_picture", "clear_picture",
        "wipe",          "wait_wipe",   "present",      "music",
        "music_once",    "wait_music",  "stop_music",   "map_music",
        "sound",         "stop_sound",  "pause",        "any_key",
        "set",           "add",         "recover",      "refresh_map",
        "jump",          "jump_if",     "either",       "custom",
        "custom_jump",   "custom_wait", "to_field",     "key_to_field",
        "reenter",       "enter_map",   "show_field",   "hand_back",
        "next_scene",    "boss_begin",  "boss_enter",   "staff_roll",
        "ending_choice", "file_screen", "custom_end",   "?",
    };
    static_assert(static_cast<std::size_t>(Op::custom_end) + 2 == kNames.size());
    const auto n = static_cast<std::size_t>(i.op);
    std::string s(kNames[std::min(n, kNames.size() - 1)]);
    // Ops with arguments add them to the name: a set of story flag 5 to 1 reads "set story[5] 1".
    switch (i.op) {
        case Op::line:
        case Op::enter_map:
        case Op::reenter:
            s += " " + std::to_string(i.a) + " " + std::to_string(i.b);
            break;
        case Op::wipe:
        case Op::sound:
        case Op::next_scene:
        case Op::boss_begin:
        case Op::pause:
            s += " " + std::to_string(i.a);
            break;
        case Op::set:
        case Op::add:
            s += " " + describe(i.value) + " " + std::to_string(i.a);
            break;
        default:
            if (!i.text.empty()) s += " " + i.text;
            break;
    }
    return s;
}

}  // namespace scenes
