// One fuzz target: the reader named by FELMORA_FUZZ_READER, run on each input libFuzzer makes.
// Every input must be read or refused, and a refusal that gives a reason must name the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::Harness harness;
    static const fuzzing::Reader* const reader = fuzzing::find_reader(FELMORA_FUZZ_READER);
    if (reader == nullptr) std::abort();
    const fuzzing::Outcome outcome =
        reader->read(harness, {reinterpret_cast<const char*>(data), size});
    if (!outcome.accepted && !reader->names.empty() &&
        outcome.message.find(reader->names) == std::string::npos) {
        std::fprintf(stderr, "refusal without the file's name: %s\n", outcome.message.c_str());
        std::abort();
    }
    return 0;
}
