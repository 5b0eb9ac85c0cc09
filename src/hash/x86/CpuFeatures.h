#pragma once
// What an x86 processor offers the faster compressions and the line judge's byte
// classifiers, asked once with cpuid (and, for AVX and AVX-512, whether the operating
// system saves the vector registers).

namespace validador::x86 {

struct CpuFeatures {
  bool sse41 = false;
  bool sha = false;
  bool bmi1 = false;
  bool bmi2 = false;
  bool avx512f = false;
  bool avx512vl = false;
  bool avx2 = false;
  bool avx512bw = false;
  // The operating system saves and restores the 256-bit AVX registers on a switch.
  bool osSavesAvxState = false;
  // The operating system saves and restores the AVX-512 registers on a switch.
  bool osSavesAvx512State = false;

  // SHA-1 and SHA-256 with the SHA extensions.
  bool HasShaExtensions() const { return sha && sse41; }
  // 128-bit vector rotates (AVX-512VL) and the BMI scalar instructions.
  bool HasVectorRotates() const { return avx512f && avx512vl && osSavesAvx512State && bmi1 && bmi2; }
  // 256-bit integer vectors.
  bool HasAvx2() const { return avx2 && osSavesAvxState; }
  // 512-bit byte compares into mask registers.
  bool HasAvx512Bytes() const { return avx512f && avx512bw && osSavesAvx512State; }
};

// The features of the processor this runs on, asked on the first call.
const CpuFeatures& DetectedCpuFeatures();

}  // namespace validador::x86
