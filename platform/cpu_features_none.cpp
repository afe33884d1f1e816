#include "platform/cpu_features.h"

// No extension variants are built for this architecture.
bool CpuHasSse3()
{
    return false;
}

bool CpuHasAvx2()
{
    return false;
}
