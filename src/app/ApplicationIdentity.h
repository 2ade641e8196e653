#pragma once

namespace velmora {

// Names the running program: organisation and application (which also name its settings store,
// so this comes before anything reads a setting), version and desktop entry id. The windows get
// the program's icon once the first one has painted (AfterFirstPaint).
void SetApplicationIdentity();

} // namespace velmora
