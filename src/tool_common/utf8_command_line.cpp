/*
 * On Windows, rebuilds argv in UTF-8 from the UTF-16 command line, keeping the strings in texts_
 * and pointers to them in pointers_; elsewhere argc and argv pass through as they are.
 */
#include "tool_common/utf8_command_line.h"

#ifdef _WIN32
#include <windows.h>
// after <windows.h>, which it needs
#include <shellapi.h>
#endif

namespace umnikon::tools {

#ifdef _WIN32
namespace {

std::string Utf8(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminating null, so 1 or less means empty text or a failed conversion.
    if (size <= 1) return {};
    std::string result(static_cast<std::size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

}  // namespace
#endif

Utf8CommandLine::Utf8CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // The rebuilt list is used only when the wide split finds as many arguments as argc; otherwise
    // the narrow argv is kept.
    if (wide != nullptr && count == argc) {
        for (int i = 0; i < count; ++i) texts_.push_back(Utf8(wide[i]));
        // The pointers are taken only after texts_ is complete, because growing that vector may
        // move short strings and leave their data() invalid.
        for (std::string& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
        argv_ = pointers_.data();
    }
    // The wide array is freed in every case; the UTF-8 copies own their text.
    if (wide != nullptr) ::LocalFree(wide);
#endif
}

}  // namespace umnikon::tools
