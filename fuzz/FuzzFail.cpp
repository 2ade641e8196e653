#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

// A broken property aborts, so libFuzzer saves the input like any crash.
void Fail(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace velmora::fuzz
