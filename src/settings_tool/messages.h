#pragma once
// Every message of the settings tool, in Bulgarian for teachers and in English for developers
// (`--english`), kept together so that both can be read and checked in one place.

#include <initializer_list>
#include <string>
#include <string_view>

#include "tool_common/tool_text.h"

namespace umnikon::settings_tool {

using tools::Language;

enum class Say {
    Error,
    Warning,
    Place,  // "FILE:LINE" / "FILE, ред LINE"
    TestWord,
    VersionWord,
    // Reading a description.
    CannotRead,
    TomlSyntax,
    OutsideQuotes,
    TableName,
    EscapedLetter,
    UnknownTopKey,
    MustBeText,
    MustBeWhole,
    OutsideRange,
    SettingsNotTable,
    UnknownSetting,
    RecordTwice,
    GradesNotTables,
    TooManyGrades,
    GradeUnknownKey,
    GradeIncomplete,
    GradeTrailingBlank,
    GradeNotCp1251,
    GradeTooLong,
    GradeTooShort,
    TestMissing,
    TextNotCp1251,
    TextTooLong,
    // Settings that will surprise a teacher.
    WarnResultsDeleted,
    WarnNoResults,
    WarnNoGrades,
    WarnVersion,
    WarnFileName,
    WarnOtherTest,
    WarnFallingThreshold,
    // The commands.
    Usage,
    Help,
    UnknownCommand,
    Failed,
    Written,
    PrintCannotRead,
    PrintBadLength,
    PrintHeader,
    RecordComment,
    CannotWrite,
    TestNameUnknown,
    Count_  // not a message: the number of messages
};

std::string Text(Language language, Say what, std::initializer_list<std::string> args = {});
std::string_view Pattern(Language language, Say what);

}  // namespace umnikon::settings_tool
