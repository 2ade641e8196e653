#include "reckoning/Rule.h"

#include <QString>
#include <string>
