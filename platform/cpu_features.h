#pragma once

// What the processor offers beyond its architecture's baseline, asked once.
//
// A hot loop that gains from an extension is written once, as a GM_INLINE_BODY function, and
// called through FastPath<Body>, which builds it once for the extension and once for the
// baseline and picks the build at start by what the processor has. (The compiler could pick by
// itself through ifunc, but ifunc exists only in ELF, not in Windows' executables.)
// GM_CPU_EXTENSIONS comes from platform/CMakeLists.txt, which also chooses the processor check.
bool CpuHasSse3();
bool CpuHasAvx2();

#ifdef GM_CPU_EXTENSIONS
#define GM_FOR_EXTENSION(name) __attribute__((target(name)))
#define GM_INLINE_BODY __attribute__((always_inline)) inline
#else
#define GM_FOR_EXTENSION(name)
#define GM_INLINE_BODY inline
#endif

template<auto Body>
class FastPath;

template<typename Result, typename... Arguments, Result (*Body)(Arguments...)>
class FastPath<Body>
{
public:
    using Function = Result (*)(Arguments...);

    static Function ForSse3() { return CpuHasSse3() ? Sse3 : Baseline; }
    static Function ForAvx2() { return CpuHasAvx2() ? Avx2 : Baseline; }

private:
    GM_FOR_EXTENSION("sse3") static Result Sse3(Arguments... arguments) { return Body(arguments...); }
    GM_FOR_EXTENSION("avx2") static Result Avx2(Arguments... arguments) { return Body(arguments...); }
    static Result Baseline(Arguments... arguments) { return Body(arguments...); }
};
