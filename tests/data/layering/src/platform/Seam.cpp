#include "platform/Seam.h"

#include "widgets/Twips.h"
