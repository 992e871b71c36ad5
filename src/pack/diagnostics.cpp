/*
 * Collects messages about test sources, counts errors and warnings, and writes each message
 * immediately as one line. The four reporting methods differ only in where the position comes from
 * and in which counter they raise. Emit builds the position text, the kind word and the reason in
 * the chosen language.
 */
#include "pack/diagnostics.h"

#include <ostream>

namespace umnikon::pack {

namespace {

std::string_view FileOf(const toml::source_region& where) {
    // A source parsed from a string has no path.
    return where.path ? std::string_view(*where.path) : std::string_view("<input>");
}

}  // namespace

void Diagnostics::Error(const toml::source_region& where, Say what,
                        std::initializer_list<std::string> args) {
    ++errors_;
    Emit(FileOf(where), static_cast<int>(where.begin.line), static_cast<int>(where.begin.column),
         Say::Error, Text(what, args));
}

void Diagnostics::Warning(const toml::source_region& where, Say what,
                          std::initializer_list<std::string> args) {
    ++warnings_;
    Emit(FileOf(where), static_cast<int>(where.begin.line), static_cast<int>(where.begin.column),
         Say::Warning, Text(what, args));
}

void Diagnostics::ErrorAt(std::string_view file, int line, int column, Say what,
                          std::initializer_list<std::string> args) {
    ++errors_;
    Emit(file, line, column, Say::Error, Text(what, args));
}

void Diagnostics::FileError(std::string_view file, Say what,
                            std::initializer_list<std::string> args) {
    ++errors_;
    Emit(file, 0, 0, Say::Error, Text(what, args));
}

std::string Diagnostics::Text(Say what, std::initializer_list<std::string> args) const {
    return pack::Text(language_, what, args);
}

void Diagnostics::Emit(std::string_view file, int line, int column, Say kind,
                       const std::string& reason) {
    std::string place;
    if (line > 0) {
        place = Text(Say::Line, {std::string(file), std::to_string(line), std::to_string(column)});
    } else if (language_ == Language::English) {
        place = std::string(file) + ":1:1";  // editors jump to the top of the file
    } else {
        // The Bulgarian form names the file alone.
        place = std::string(file);
    }
    // Text(kind) gives the word for error or warning in the chosen language.
    out_ << place << ": " << Text(kind) << ": " << reason << '\n';
}

}  // namespace umnikon::pack
