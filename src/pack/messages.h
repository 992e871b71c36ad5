#pragma once
// Every message of the packer, in Bulgarian for teachers and in English for developers
// (`--english`), kept together so that both can be read and checked in one place.

#include <initializer_list>
#include <string>
#include <string_view>

#include "tool_common/tool_text.h"

namespace umnikon::pack {

using tools::Language;

enum class Say {
    // Words and names used inside other messages.
    Error,
    Warning,
    Line,  // "FILE:LINE:COLUMN" / "FILE, ред LINE, колона COLUMN"
    QuestionName,
    QuestionTableName,
    RevealEffectName,
    // Files and sections.
    SourceUnreadable,
    DefaultsUnreadable,
    TomlSyntax,
    OutsideQuotes,
    TableName,
    EscapedLetter,
    UnknownSection,
    UnknownSectionInDefaults,
    SectionNotTable,
    MissingSharedSection,
    // Keys and values.
    UnknownKey,
    MissingKey,
    MustBeString,
    MustBeRange,
    MustBeArray,
    MustBeStringArray,
    MustHoldStrings,
    // [test] and [[question]].
    QuestionNotTables,
    TestNotTable,
    MissingTest,
    BadShortName,
    ShortNameNotCp1251,
    ShortNameTooLong,
    QuestionsMismatch,
    QuestionCountRange,
    NumberTwice,
    TooManyOptions,
    FewerOptions,
    RightNotWhole,
    RightNoOption,
    // Pictures.
    PictureFails,
    PictureCannotOpen,
    PictureEmpty,
    PictureNotAPicture,
    PictureFileTooBig,
    BundleOverLimit,
    PictureLargerThanScreen,
    PictureHeavy,
    // Shared sections.
    GridRows,
    GridRowLength,
    GridRowNotList,
    StepRange,
    StepRepeated,
    StepMissing,
    StepsMissing,
    AppearanceRows,
    ClassesEmpty,
    EffectNotTables,
    CountMismatch,
    // The command.
    Usage,
    Help,
    Failed,
    Written,
    BundleWritten,
    Checked,
    RunnerMissing,
    RunnerUnreadable,
    RunnerHasTest,
    WouldOverwriteRunner,
    CannotWrite,
    BundleTooBig,
    Count_  // not a message: the number of messages
};

// The text of a message in a language, its {1}, {2}, … filled in.
std::string Text(Language language, Say what, std::initializer_list<std::string> args = {});

// The raw pattern, for the test that checks both languages carry the same placeholders.
std::string_view Pattern(Language language, Say what);

}  // namespace umnikon::pack
