// One fuzz target: the reader named by FELMORA_FUZZ_READER, run on each input libFuzzer makes.
// Every input must be read or refused, and a refusal that gives a reason must name the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "readers.h"

namespace {

struct Target {
    fuzzing::Harness harness;
    const fuzzing::Reader* reader = fuzzing::find_reader(FELMORA_FUZZ_READER);
};

Target& target() {
    static Target t;
    return t;
}

}  // namespace

// The reader's game is made before the first input, so its making counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Target& t = target();
    if (t.reader == nullptr) std::abort();
    t.reader->read(t.harness, {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Target& t = target();
    const fuzzing::Outcome outcome =
        t.reader->read(t.harness, {reinterpret_cast<const char*>(data), size});
    if (!outcome.accepted && !t.reader->names.empty() &&
        outcome.message.find(t.reader->names) == std::string::npos) {
        std::fprintf(stderr, "refusal without the file's name: %s\n", outcome.message.c_str());
        std::abort();
    }
    return 0;
}
