// The story's text lines as compiled from content/story.
#pragma once

#include <cstddef>

namespace dialogue {

struct ScenarioLine {
    int scenario;
    int line;
    const char* text;
};

extern const ScenarioLine kStoryLines[];
extern const std::size_t kStoryLineCount;

}  // namespace dialogue
