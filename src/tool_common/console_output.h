#pragma once
// A tool's messages on a Windows console. A console shows bytes through its code page, and no
// code page setting makes every console show UTF-8 (Wine's shows "Ð³Ñ€ÐµÑˆÐºÐ°" for "грешка"
// whatever the program asked for), so text that goes to a console is handed to it as UTF-16
// with WriteConsoleW. Output to a file or a pipe stays the UTF-8 bytes it is, on every system.

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string_view>

namespace umnikon::tools {

// The length of the longest start of `bytes` that does not end inside a UTF-8 sequence: what
// can be converted now, the rest waiting for the bytes that complete it. A broken sequence
// counts as complete (the conversion shows it as U+FFFD).
std::size_t CompleteUtf8Length(std::string_view bytes);

// While it lives, std::cout and std::cerr write through WriteConsoleW when they are a console
// (Windows only; elsewhere, and for a file or a pipe, it changes nothing).
class ConsoleOutput {
  public:
    ConsoleOutput();
    ~ConsoleOutput();  // flushes and gives the streams back their own buffers
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  private:
    std::unique_ptr<std::streambuf> out_;
    std::unique_ptr<std::streambuf> err_;
    std::streambuf* savedOut_ = nullptr;
    std::streambuf* savedErr_ = nullptr;
};

}  // namespace umnikon::tools
