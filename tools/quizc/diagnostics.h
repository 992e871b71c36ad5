#pragma once
// Messages of the test-source compiler in the form editors and build logs understand:
// FILE:LINE:COLUMN: error: reason

#include <toml++/toml.h>

#include <iosfwd>
#include <string>
#include <string_view>

namespace umnikon::quizc {

class Diagnostics {
  public:
    explicit Diagnostics(std::ostream& out) : out_(out) {}

    void Error(const toml::source_region& where, std::string_view reason);
    void Warning(const toml::source_region& where, std::string_view reason);
    // For a file as a whole (one that is missing a section, or cannot be read).
    void FileError(std::string_view file, std::string_view reason);

    bool Failed() const { return errors_ > 0; }
    int ErrorCount() const { return errors_; }

  private:
    void Emit(const toml::source_region& where, std::string_view kind, std::string_view reason);

    std::ostream& out_;
    int errors_ = 0;
};

}  // namespace umnikon::quizc
