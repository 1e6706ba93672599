// The party members as drawn in battle: a posed figure at half size (32 x 32, doubled to the
// 64 x 64 battle frame), shared by the battle sheets and the small status faces.
#pragma once

#include <vector>

#include "art/figure.h"

namespace art {

struct Member {
    int index = 0;
    Look look;
    kit::Colour arm = 0;    // metal arm colour; 0 when the member has ordinary arms
    kit::Colour magic = 0;  // glow of the member's techniques
};
std::vector<Member> load_party(const Sources& src);

// A member (or a humanoid enemy dressed by its look) at half size, facing right, outlined:
// frame 0 standing, 1 striking, 2 casting.
kit::Canvas pose_figure(const Member& m, int frame);

// The head at half size with its centre at (cx, cy) and a radius of about r (3/4 view facing
// right). eyes: 0 open, 1 closed, 2 squeezed shut, 3 crossed out, 4 spirals (confused).
void draw_head_3q(kit::Canvas& c, const Look& look, double cx, double cy, double r, int eyes);

// The recolourings of the conditions. Every colour but the outline ink mixed toward a colour:
kit::Canvas recoloured(const kit::Canvas& src, kit::Colour toward, double amount);
// Every colour turned to a grey from lo (for black) to lo + span (for white) with blue lifted by
// `blue`, and the outline ink turned to `ink`.
kit::Canvas greyed(const kit::Canvas& src, int lo, int span, int blue, kit::Colour ink);

}  // namespace art
