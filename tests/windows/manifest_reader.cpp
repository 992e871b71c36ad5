// Prints the application manifest of each program named on the command line, as Windows finds
// it (the resource of type RT_MANIFEST and id 1), between lines "== <program>" and "== end"; a
// program without one prints "== <program>" and "none". Run under Wine by windows.manifests.

#include <windows.h>
// after <windows.h>, which it needs
#include <shellapi.h>

#include <cstdio>
#include <string>

int main() {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 2) return 2;
    for (int i = 1; i < argc; ++i) {
        std::printf("== %ls\n", argv[i]);
        const HMODULE program = ::LoadLibraryExW(
            argv[i], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (program == nullptr) return 1;
        const HRSRC found =
            ::FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
        const HGLOBAL loaded = found != nullptr ? ::LoadResource(program, found) : nullptr;
        if (loaded == nullptr) {
            std::printf("none\n");
        } else {
            const auto* text = static_cast<const char*>(::LockResource(loaded));
            std::fwrite(text, 1, ::SizeofResource(program, found), stdout);
            std::printf("\n== end\n");
        }
        ::FreeLibrary(program);
    }
    return 0;
}
