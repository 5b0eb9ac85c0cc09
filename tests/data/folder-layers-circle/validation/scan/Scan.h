#pragma once
#include "validation/rows/Row.h"
