#include "platform/cpu_features.h"

// __builtin_cpu_init makes the answers safe before main(): the pointers that use them are
// set up during static initialisation.

bool CpuHasSse3()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("sse3") != 0);
    return has;
}

bool CpuHasAvx2()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return has;
}
