/*
 * Translations load with the member, before identity and look are set.
 */
#include "app/ProgramSetup.h"

#include "app/ApplicationIdentity.h"
#include "widgets/ProgramLook.h"

namespace velmora {

ProgramSetup::ProgramSetup() {
    SetApplicationIdentity();
    UseProgramLook();
}

} // namespace velmora
