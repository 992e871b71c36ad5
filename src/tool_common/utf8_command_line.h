#pragma once
// A tool's command line in UTF-8, as the rest of the code expects every text. On Windows the
// narrow argv holds the arguments in the ANSI code page, which loses any letter outside it (a
// Cyrillic file name on a computer set to another language), so they are read again from the
// UTF-16 command line, and the tool's messages reach a console as the letters they are
// (ConsoleOutput). Elsewhere the arguments are the program's own argv, untouched.

#include <string>
#include <vector>

#include "tool_common/console_output.h"

namespace umnikon::tools {

class Utf8CommandLine {
  public:
    Utf8CommandLine(int argc, char** argv);
    Utf8CommandLine(const Utf8CommandLine&) = delete;
    Utf8CommandLine& operator=(const Utf8CommandLine&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_; }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    int argc_ = 0;
    char** argv_ = nullptr;
    ConsoleOutput console_;
};

}  // namespace umnikon::tools
