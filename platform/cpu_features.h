#pragma once

// What the processor offers beyond its architecture's baseline, asked once.
//
// A hot loop that gains from an extension is built twice, once marked GM_FOR_EXTENSION, and
// calls through a pointer chosen at start by what the processor has. (The compiler could pick
// by itself through ifunc, but ifunc exists only in ELF, not in Windows' executables.)
bool CpuHasSse3();
bool CpuHasAvx2();

#if defined(__x86_64__) && defined(__GNUC__)
#define GM_FOR_EXTENSION(name) __attribute__((target(name)))
#define GM_INLINE_BODY __attribute__((always_inline)) inline
#else
#define GM_FOR_EXTENSION(name)
#define GM_INLINE_BODY inline
#endif
