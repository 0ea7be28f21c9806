#include "platform/OpenMpThreads.h"

#include <dlfcn.h>

namespace OpenMpThreads {

void keepToCallingThread()
{
    // Looked up at run time: the OpenMP runtime comes with libtesseract when it was built with
    // it, and is absent otherwise.
    using SetInt = void (*)(int);
    static const auto setMaxActiveLevels
        = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    static const auto setNumThreads
        = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    static const auto setDynamic = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_dynamic"));
    // Set on every reading thread: newer runtimes keep these settings per thread.
    if (setDynamic)
        setDynamic(0);
    if (setNumThreads)
        setNumThreads(1);
    if (setMaxActiveLevels)
        setMaxActiveLevels(0);
}

} // namespace OpenMpThreads
