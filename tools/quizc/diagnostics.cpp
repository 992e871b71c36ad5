/*
 * Writes each message as FILE:LINE:COLUMN: kind: reason on the stream given to the constructor.
 * Errors are counted and warnings are not, so Failed tells whether any error was reported.
 */
#include "diagnostics.h"

#include <ostream>

namespace umnikon::quizc {

void Diagnostics::Error(const toml::source_region& where, std::string_view reason) {
    ++errors_;
    Emit(where, "error", reason);
}

void Diagnostics::Warning(const toml::source_region& where, std::string_view reason) {
    Emit(where, "warning", reason);
}

void Diagnostics::FileError(std::string_view file, std::string_view reason) {
    ++errors_;
    out_ << file << ":1:1: error: " << reason << '\n';
}

void Diagnostics::Emit(const toml::source_region& where, std::string_view kind,
                       std::string_view reason) {
    // A region without a path, such as text parsed from memory, is shown as "<input>".
    const std::string_view file = where.path ? std::string_view(*where.path) : "<input>";
    out_ << file << ':' << where.begin.line << ':' << where.begin.column << ": " << kind << ": "
         << reason << '\n';
}

}  // namespace umnikon::quizc
