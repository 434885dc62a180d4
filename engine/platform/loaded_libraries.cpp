#include "engine/platform/loaded_libraries.h"

#if defined(__SANITIZE_ADDRESS__)
#include "engine/core/log.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>
#endif

namespace qg
{

#if defined(__SANITIZE_ADDRESS__)
void KeepLoadedLibrariesUntilExit()
{
    // Names first: the loader is not asked for more while it lists.
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out)
        {
            // The program and the kernel's page have no path.
            if (info->dlpi_name && std::strchr(info->dlpi_name, '/'))
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths)
        if (!dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            LogWarning("Cannot keep " + path + " loaded: " + dlerror());
}
#else
void KeepLoadedLibrariesUntilExit() {}
#endif

} // namespace qg
