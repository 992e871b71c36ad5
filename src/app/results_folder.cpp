#include "app/results_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace umnikon {

std::filesystem::path PlatformResultsFolder() {
    std::error_code ec;
    std::filesystem::path current = std::filesystem::current_path(ec);
#ifdef _WIN32
    return current.root_path() / "TEST\\";
#else
    if (ec) return "/TEST";
    // Walk up while the parent lies on the same device: the last folder
    // reached is the mount point.
    std::filesystem::path mount = current;
    struct stat here {};
    if (::stat(mount.c_str(), &here) != 0) return "/TEST";
    while (mount.has_parent_path() && mount.parent_path() != mount) {
        struct stat parent {};
        if (::stat(mount.parent_path().c_str(), &parent) != 0 || parent.st_dev != here.st_dev)
            break;
        mount = mount.parent_path();
    }
    return mount / "TEST";
#endif
}

}  // namespace umnikon
