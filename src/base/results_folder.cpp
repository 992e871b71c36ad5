#include "base/results_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace umnikon {

std::filesystem::path PlatformResultsFolder() {
    std::error_code ec;
#ifdef _WIN32
    // \TEST\ is drive-relative: the system makes it absolute on the drive of
    // the current folder (or the root of its network share).
    const std::filesystem::path folder = std::filesystem::absolute(L"\\TEST\\", ec);
    return ec ? std::filesystem::path(L"C:\\TEST\\") : folder;
#else
    std::filesystem::path current = std::filesystem::current_path(ec);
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
