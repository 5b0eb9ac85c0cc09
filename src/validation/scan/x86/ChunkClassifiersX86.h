#pragma once
// The byte classifiers with x86 vector instructions, each in a file compiled for its
// instructions; QuickJudgeLevel.cpp offers one only to a processor that has them.

#include <cstddef>

#include "validation/scan/ByteClassMasks.h"

namespace validador::x86 {

void ClassifyChunksSse2(const char* bytes, std::size_t chunks, ByteClassMasks* masks);
void ClassifyChunksAvx2(const char* bytes, std::size_t chunks, ByteClassMasks* masks);
void ClassifyChunksAvx512(const char* bytes, std::size_t chunks, ByteClassMasks* masks);

}  // namespace validador::x86
