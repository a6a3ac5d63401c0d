// The client program's description.
#pragma once

#include "engine/app/ProgramInfo.h"

const ProgramInfo& VelkinProgramInfo();
