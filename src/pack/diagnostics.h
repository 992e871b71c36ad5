#pragma once
// Messages about a test source, every one of them in one run. In English they take the form
// editors and build logs understand (FILE:LINE:COLUMN: error: reason); in Bulgarian, the form a
// teacher reads (FILE, ред LINE, колона COLUMN: грешка: …).

#include <toml++/toml.h>

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "pack/messages.h"

namespace umnikon::pack {

class Diagnostics {
  public:
    explicit Diagnostics(std::ostream& out, Language language = Language::Bulgarian)
        : out_(out), language_(language) {}

    void Error(const toml::source_region& where, Say what,
               std::initializer_list<std::string> args = {});
    void Warning(const toml::source_region& where, Say what,
                 std::initializer_list<std::string> args = {});
    // At a line of a file that is not (or could not be) parsed.
    void ErrorAt(std::string_view file, int line, int column, Say what,
                 std::initializer_list<std::string> args = {});
    // For a file as a whole (one that is missing a section, or cannot be read).
    void FileError(std::string_view file, Say what, std::initializer_list<std::string> args = {});

    // A text in the language of the messages (names of tables used inside messages).
    std::string Text(Say what, std::initializer_list<std::string> args = {}) const;
    Language language() const { return language_; }

    bool Failed() const { return errors_ > 0; }
    int ErrorCount() const { return errors_; }
    int WarningCount() const { return warnings_; }

  private:
    void Emit(std::string_view file, int line, int column, Say kind, const std::string& reason);

    std::ostream& out_;
    Language language_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace umnikon::pack
