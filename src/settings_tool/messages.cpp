/*
 * Holds the settings tool's message patterns, one entry per Say value with its English and
 * Bulgarian text, and fills the numbered {n} markers of a pattern from the caller's arguments.
 * Text looks the pattern up through the catalogue built from the table and hands it to
 * FillPlaceholders, while Pattern gives the pattern unfilled. A static_assert turns a Say value
 * without an entry into a build error, so a new message has to be added to the enum and to the
 * table together.
 */
#include "settings_tool/messages.h"

#include "base/placeholders.h"

namespace umnikon::settings_tool {

namespace {

using Entry = tools::TextEntry<Say>;

constexpr Entry kEntries[] = {
    {Say::Error, "error", "грешка"},
    {Say::Warning, "warning", "предупреждение"},
    {Say::Place, "{1}:{2}", "{1}, ред {2}"},
    {Say::TestWord, "the test short name", "краткото име на теста"},
    {Say::VersionWord, "the version", "версията"},

    {Say::CannotRead, "cannot read the file", "файлът не може да се прочете"},
    {Say::TomlSyntax, "{1}", "неправилен запис ({1})"},
    {Say::OutsideQuotes,
     "\"{1}\" stands outside quotes: setting names are written in Latin letters (for example "
     "going_back) and texts in quotes",
     "„{1}“ е извън кавички: имената на настройките се пишат с латински букви, както са в "
     "ръководството (например going_back), а текстовете – в кавички"},
    {Say::TableName,
     "a section header names its section in Latin letters (or in quotes): [settings], [[grade]]",
     "заглавието на раздел се пише с латински букви (или в кавички): [settings], [[grade]]"},
    {Say::EscapedLetter, "\"{1}\" follows a backslash in a \"\"\" text: write the text on one line",
     "„{1}“ следва обратна наклонена черта в текст с \"\"\": пишете текста на един ред"},
    {Say::UnknownTopKey, "unknown key \"{1}\" (expected test, version, [settings], [[grade]])",
     "непознат ключ „{1}“ (очакват се test, version, [settings] и [[grade]])"},
    {Say::MustBeText, "{1} must be a text in quotes", "„{1}“ трябва да е текст в кавички"},
    {Say::MustBeWhole, "{1} must be a whole number", "„{1}“ трябва да е цяло число"},
    {Say::OutsideRange, "{1} = {2} is outside {3}..{4}", "„{1}“ = {2} е извън границите {3}..{4}"},
    {Say::SettingsNotTable, "settings must be a table: [settings]",
     "настройките се пишат в раздел [settings]"},
    {Say::UnknownSetting, "unknown setting \"{1}\" (use a setting name or record_1 .. record_70)",
     "непозната настройка „{1}“ (използвайте име от ръководството или record_1 .. record_70)"},
    {Say::RecordTwice, "record {1} is given twice ({2})", "запис {1} е даден два пъти ({2})"},
    {Say::GradesNotTables, "grades must be given as [[grade]] tables",
     "оценките се пишат като таблици [[grade]]"},
    {Say::TooManyGrades, "more than {1} grades", "повече от {1} оценки"},
    {Say::GradeUnknownKey, "unknown key \"{1}\" in a grade (use threshold and name)",
     "непознат ключ „{1}“ в оценка (използвайте threshold и name)"},
    {Say::GradeIncomplete, "a grade needs a threshold and a name",
     "оценката трябва да има threshold и name"},
    {Say::GradeTrailingBlank, "grade {1}: the name \"{2}\" ends with a blank, which would be lost",
     "оценка {1}: името „{2}“ завършва с интервал, който би се загубил"},
    {Say::GradeNotCp1251,
     "grade {1}: the name \"{2}\" has a character outside the Cyrillic code page 1251",
     "оценка {1}: името „{2}“ съдържа знак извън кирилската кодова таблица 1251"},
    {Say::GradeTooLong, "grade {1}: the name \"{2}\" is longer than {3} characters",
     "оценка {1}: името „{2}“ е по-дълго от {3} знака"},
    {Say::GradeTooShort,
     "grade {1}: the name \"{2}\" is too short; a grade name needs at least 3 characters",
     "оценка {1}: името „{2}“ е твърде късо; името на оценка трябва да има поне 3 знака"},
    {Say::TestMissing, "the test short name is missing: test = \"QZ_LAND\"",
     "липсва краткото име на теста: test = \"QZ_LAND\""},
    {Say::TextNotCp1251, "{1} \"{2}\" has a character outside the Cyrillic code page 1251",
     "{1} „{2}“ съдържа знак извън кирилската кодова таблица 1251"},
    {Say::TextTooLong, "{1} \"{2}\" is longer than {3} characters",
     "{1} „{2}“ е по-дълго от {3} знака"},

    {Say::WarnResultsDeleted,
     "help_aids = {1} with a result file: the result file is deleted at every start and every "
     "write, so it only ever holds the last student's results (help_aids = -1 keeps the results "
     "without offering the aids)",
     "help_aids = {1} при файл за резултати: файлът с резултатите се изтрива при всяко "
     "стартиране и всеки запис и в него остава само последният ученик (help_aids = -1 пази "
     "резултатите, без да предлага помощни средства)"},
    {Say::WarnNoResults,
     "result_format = {1}: no results are recorded at all (no result file, no report)",
     "result_format = {1}: резултатите не се записват никъде (няма файл с резултати)"},
    {Say::WarnNoGrades,
     "no [[grade]]: every student gets the lowest grade \"Слаб (2.00)\", whatever the answers",
     "няма нито една [[grade]]: всеки ученик ще получи „Слаб (2.00)“, каквито и да са "
     "отговорите му"},
    {Say::WarnVersion,
     "version = \"{1}\": this program accepts only \"{2}\"; every start of the test will be "
     "refused (message 58)",
     "version = \"{1}\": програмата приема само „{2}“ и всяко стартиране на теста ще бъде "
     "отказано (съобщение 58)"},
    {Say::WarnFileName,
     "the file is named {1} but is made for the test {2}: the test {2} reads only {3}, and a "
     "test that reads {1} refuses to start with it (message 54)",
     "файлът се казва {1}, а е направен за теста {2}: тестът {2} чете само {3}, а тест, който "
     "чете {1}, ще откаже да стартира с него (съобщение 54)"},
    {Say::WarnOtherTest,
     "the description names the test {1} but {2} is the test {3}: that test refuses to start "
     "with this file (message 54)",
     "описанието е за теста {1}, а {2} е тестът {3}: той ще откаже да стартира с този файл "
     "(съобщение 54)"},
    {Say::WarnFallingThreshold,
     "grade {1} has a threshold that does not rise above the one before; the grade lookup "
     "expects rising thresholds",
     "оценка {1} има праг, който не е по-голям от предишния; праговете трябва да растат"},

    {Say::Usage,
     "usage:\n"
     "  umnikon-settings write <description.toml> <output.CFG> [--test PROGRAM|TEST.toml]\n"
     "  umnikon-settings print <file.CFG>\n"
     "  umnikon-settings results-folder\n"
     "  umnikon-settings --help\n",
     "Употреба:\n"
     "  umnikon-settings write ОПИСАНИЕ.toml ФАЙЛ.CFG [--test ПРОГРАМА|ТЕСТ.toml]\n"
     "  umnikon-settings print ФАЙЛ.CFG\n"
     "  umnikon-settings results-folder\n"
     "  umnikon-settings --help\n"},
    {Say::Help,
     "umnikon-settings writes and prints the settings file of a test.\n"
     "\n"
     "  write DESCRIPTION.toml FILE.CFG   writes the settings file from a description\n"
     "      --test PROGRAM|TEST.toml      also checks that the file is made for that test\n"
     "  print FILE.CFG                    prints the settings of a file as a description\n"
     "  results-folder                    prints the folder a test started here uses\n"
     "  --english                         messages in English (the default is Bulgarian)\n"
     "\n"
     "Every error of a description is reported at once with its line, and nothing is written;\n"
     "warnings name settings that will surprise you but do not stop the writing.\n"
     "Exit code: 0 done, 1 errors, 2 a wrong command line.\n",
     "umnikon-settings записва и показва файла с настройки на един тест.\n"
     "\n"
     "  write ОПИСАНИЕ.toml ФАЙЛ.CFG     записва файла с настройки по описанието\n"
     "      --test ПРОГРАМА|ТЕСТ.toml   проверява и дали файлът е за този тест\n"
     "  print ФАЙЛ.CFG                   показва настройките на файл като описание\n"
     "  results-folder                   показва папката за резултати на тест, пуснат оттук\n"
     "  --english                        съобщенията на английски\n"
     "\n"
     "Всички грешки в описанието се показват наведнъж, с реда им, и нищо не се записва;\n"
     "предупрежденията назовават настройки, които може да ви изненадат, но не спират записа.\n"
     "Изход: 0 – готово, 1 – грешки, 2 – грешна команда.\n"
     "Подробно: „Ръководство за учителя“ (RAKOVODSTVO.md).\n"},
    {Say::UnknownCommand, "unknown command \"{1}\"", "непозната команда „{1}“"},
    {Say::Failed, "umnikon-settings: {1}; nothing written",
     "umnikon-settings: {1}; нищо не е записано"},
    {Say::Written, "wrote {1}", "Файлът с настройки е записан: {1}"},
    {Say::PrintCannotRead, "{1}: cannot read the file", "{1}: файлът не може да се прочете"},
    {Say::PrintBadLength, "{1}: not a settings file (its length is not a multiple of 48)",
     "{1}: това не е файл с настройки (дължината му не е кратна на 48)"},
    {Say::PrintHeader, "# Settings read from {1}", "# Настройки, прочетени от {1}"},
    {Say::RecordComment, "record {1}", "запис {1}"},
    {Say::CannotWrite, "{1}: cannot write the file ({2})",
     "{1}: файлът не може да се запише ({2})"},
    {Say::TestNameUnknown, "no test short name found in it",
     "в него не е намерено краткото име на тест"},
};

// The catalogue is constexpr, so it is built during compilation, and this lets the static_assert
// below examine it.
constexpr tools::TextCatalogue kCatalogue(kEntries);
// Adding a Say value without a table entry stops the build here with this message.
static_assert(kCatalogue.Complete(), "a message of Say has no entry in kEntries");

}  // namespace

// Returns the pattern in the requested language with its {n} markers left unfilled.
std::string_view Pattern(Language language, Say what) {
    return kCatalogue.Pattern(language, what);
}

// Fills the pattern with args, {1} taking the first: Text(Language::English, Say::Written,
// {"A.CFG"}) gives "wrote A.CFG". Messages without markers, like Error, take no args, and the
// default empty list serves them.
std::string Text(Language language, Say what, std::initializer_list<std::string> args) {
    return FillPlaceholders(Pattern(language, what), args);
}

}  // namespace umnikon::settings_tool
