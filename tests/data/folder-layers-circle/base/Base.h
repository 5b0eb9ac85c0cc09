#pragma once
#include "validation/scan/Scan.h"
