#pragma once

#include "app/Translations.h"

namespace velmora {

// What every run of the program sets up once the application object exists and before any window:
// the user's language (kept while this object lives; with an English locale nothing is loaded), the
// program's identity and its look. The executable, the start-up probe and the benchmarks all start
// through it, so what they measure and test is what the user starts.
class ProgramSetup {
public:
    ProgramSetup();

private:
    Translations m_translations;
};

} // namespace velmora
