// The program's resources as the build compiled them from res/kestravo.rc
// (defined in the generated source of the library kestravo_res).
#pragma once

#include "platform/resources/resource.h"

const TResourceScript& CompiledResources();
