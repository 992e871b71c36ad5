#include "tool_common/console_output.h"

#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace umnikon::tools {

std::size_t CompleteUtf8Length(std::string_view bytes) {
    // Only the last three bytes can belong to a sequence that is not complete yet.
    const std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

#ifdef _WIN32
namespace {

// Collects what the stream writes and hands whole characters to the console when the stream
// flushes (std::cerr after every output, std::cout at std::flush and std::endl and when full).
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { sync(); }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? 0 : c;
        pending_ += traits_type::to_char_type(c);
        if (pending_.size() >= 4096) sync();
        return c;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        if (pending_.size() >= 4096) sync();
        return n;
    }

    int sync() override {
        const std::size_t ready = CompleteUtf8Length(pending_);
        if (ready == 0) return 0;
        const int length =
            ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(ready), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(ready), wide.data(),
                              length);
        pending_.erase(0, ready);
        const wchar_t* at = wide.data();
        DWORD left = static_cast<DWORD>(wide.size());
        while (left > 0) {
            DWORD written = 0;
            if (!::WriteConsoleW(console_, at, left, &written, nullptr) || written == 0) return -1;
            at += written;
            left -= written;
        }
        return 0;
    }

  private:
    HANDLE console_;
    std::string pending_;  // bytes not yet shown, at most the start of one character after sync
};

std::unique_ptr<std::streambuf> ForConsole(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        return nullptr;  // a file, a pipe or nothing: the bytes go as they are
    }
    return std::make_unique<ConsoleBuffer>(handle);
}

}  // namespace

ConsoleOutput::ConsoleOutput()
    : out_(ForConsole(STD_OUTPUT_HANDLE)), err_(ForConsole(STD_ERROR_HANDLE)) {
    if (out_) {
        std::cout.flush();
        savedOut_ = std::cout.rdbuf(out_.get());
    }
    if (err_) {
        std::cerr.flush();
        savedErr_ = std::cerr.rdbuf(err_.get());
    }
}
#else
ConsoleOutput::ConsoleOutput() = default;
#endif

ConsoleOutput::~ConsoleOutput() {
    if (out_) {
        std::cout.flush();
        std::cout.rdbuf(savedOut_);
    }
    if (err_) {
        std::cerr.flush();
        std::cerr.rdbuf(savedErr_);
    }
}

}  // namespace umnikon::tools
