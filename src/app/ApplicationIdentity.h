#pragma once

namespace velmora {

// Names the running program: organisation and application (which also name its settings store,
// so this comes before anything reads a setting), version, window icon and desktop entry id.
void SetApplicationIdentity();

} // namespace velmora
