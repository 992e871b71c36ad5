/*
 * Maps every Say message to an English and a Bulgarian pattern, and fills a pattern's numbered
 * placeholders to make the text the packer prints. kEntries is the only store of wording.
 * kCatalogue indexes it at compile time, and the static_assert stops the build if a message has no
 * entry. Pattern returns a raw pattern and Text fills it, so both go through the same catalogue.
 * Short entries such as Error, Line or QuestionName are pieces that other messages place into
 * their own placeholders. Help already ends in a newline and Run prints it as it is, while callers
 * add the newline to every other message.
 */
#include "pack/messages.h"

#include "base/placeholders.h"

namespace umnikon::pack {

namespace {

using Entry = tools::TextEntry<Say>;

// Each entry is the message, then its English pattern, then its Bulgarian one. {1}, {2} and so on
// name arguments by their position in the list given to Text, not by where they stand in the
// sentence. So UnknownKey puts {2} first in Bulgarian and last in English, and SectionNotTable
// uses {1} twice. For example, MustBeRange with args "right", "question 3", "1", "4" gives
// "`right` in question 3 must be a whole number from 1 to 4" in English, and in Bulgarian a text
// that starts with "question 3:". A new message needs a Say value before Count_ and an entry here
// in both languages, with the same placeholders.
constexpr Entry kEntries[] = {
    {Say::Error, "error", "грешка"},
    {Say::Warning, "warning", "предупреждение"},
    {Say::Line, "{1}:{2}:{3}", "{1}, ред {2}, колона {3}"},
    {Say::QuestionName, "question {1}", "въпрос {1}"},
    {Say::QuestionTableName, "[[question]] table {1}", "таблица [[question]] № {1}"},
    {Say::RevealEffectName, "reveal effect {1}", "ефект за разкриване {1}"},

    {Say::SourceUnreadable, "cannot read the test source", "файлът на теста не може да се прочете"},
    {Say::DefaultsUnreadable, "cannot read the defaults file",
     "файлът с общите раздели не може да се прочете"},
    {Say::TomlSyntax, "{1}", "неправилен запис ({1})"},
    {Say::OutsideQuotes,
     "`{1}` stands outside quotes: keys are written in Latin letters (for example `title`) and "
     "texts in quotes (title = \"Земята\")",
     "„{1}“ е извън кавички: ключовете се пишат с латински букви, както са в ръководството "
     "(например title), а текстовете – в кавички (title = \"Земята\")"},
    {Say::TableName,
     "a section header names its section in Latin letters, digits, _ or - (or in quotes): "
     "[test], [[question]]",
     "заглавието на раздел назовава раздела с латински букви, цифри, _ или - (или в кавички): "
     "[test], [[question]]"},
    {Say::EscapedLetter,
     "`{1}` follows a backslash in a \"\"\" text: write the text on one line, or \\\\ for a "
     "backslash",
     "„{1}“ следва обратна наклонена черта в текст с \"\"\": пишете текста на един ред или \\\\ "
     "за обратна наклонена черта"},
    {Say::UnknownSection, "unknown section `{1}`", "непознат раздел „{1}“"},
    {Say::UnknownSectionInDefaults, "unknown section `{1}` in a defaults file",
     "непознат раздел „{1}“ във файла с общи раздели"},
    {Say::SectionNotTable, "`{1}` must be a table: [{1}]", "„{1}“ трябва да е раздел: [{1}]"},
    {Say::MissingSharedSection,
     "no section [{1}]: give it in the test source or in a --defaults file",
     "липсва раздел [{1}]: дайте го във файла на теста или във файл с общи раздели (--defaults)"},

    {Say::UnknownKey, "unknown key `{1}` in {2}", "{2}: непознат ключ „{1}“"},
    {Say::MissingKey, "missing required key `{1}` in {2}", "{2}: липсва задължителният ключ „{1}“"},
    {Say::MustBeString, "`{1}` in {2} must be a string", "{2}: „{1}“ трябва да е текст в кавички"},
    {Say::MustBeRange, "`{1}` in {2} must be a whole number from {3} to {4}",
     "{2}: „{1}“ трябва да е цяло число от {3} до {4}"},
    {Say::MustBeArray, "`{1}` in {2} must be an array",
     "{2}: „{1}“ трябва да е списък в квадратни скоби [ ]"},
    {Say::MustBeStringArray, "`{1}` in {2} must be an array of strings",
     "{2}: „{1}“ трябва да е списък от текстове в кавички: [\"…\", \"…\"]"},
    {Say::MustHoldStrings, "`{1}` in {2} must hold strings only",
     "{2}: „{1}“ трябва да съдържа само текстове в кавички"},

    {Say::QuestionNotTables, "`question` must be a list of [[question]] tables",
     "въпросите се пишат като таблици [[question]]"},
    {Say::TestNotTable, "`test` must be a table: [test]", "„test“ трябва да е раздел: [test]"},
    {Say::MissingTest, "missing required section [test]", "липсва задължителният раздел [test]"},
    {Say::BadShortName,
     "`short_name` names the settings and result files: it must not be empty nor hold blanks, "
     "dots or any of \\ / : * ? \" < > |",
     "„short_name“ дава името на файла с настройки и на файловете с резултати: не може да е "
     "празно и не може да съдържа интервали, точки или някой от знаците \\ / : * ? \" < > |"},
    {Say::ShortNameNotCp1251,
     "`short_name` \"{1}\" has a character outside the Cyrillic code page 1251, so no settings "
     "file could name it",
     "„short_name“ „{1}“ съдържа знак извън кирилската кодова таблица 1251 и никой файл с "
     "настройки не може да го назове"},
    {Say::ShortNameTooLong,
     "`short_name` \"{1}\" takes {2} bytes in code page 1251; a settings file names at most {3}, "
     "so no settings file could ever match it",
     "„short_name“ „{1}“ заема {2} байта в кодова таблица 1251, а файлът с настройки побира най-"
     "много {3}: никой файл с настройки не би пасвал на теста"},
    {Say::QuestionsMismatch, "`questions` = {1} but the test has {2} [[question]] tables",
     "„questions“ = {1}, а тестът има {2} таблици [[question]]"},
    {Say::QuestionCountRange,
     "the test has {1} [[question]] tables; a test has {2} to {3} questions",
     "тестът има {1} таблици [[question]], а трябва да има от {2} до {3} въпроса"},
    {Say::NumberTwice, "question number {1} is given twice (first by [[question]] table {2})",
     "номер {1} е даден на два въпроса (първо на таблица [[question]] № {2})"},
    {Say::TooManyOptions, "{1} has {2} options but [test] options = {3}",
     "{1} има {2} отговора, а в [test] options = {3}"},
    {Say::FewerOptions, "{1} has {2} of the {3} options the test declares",
     "{1} има {2} от {3}-те отговора, които тестът обявява"},
    {Say::RightNotWhole, "`right` in {1} must be a whole number",
     "{1}: „right“ трябва да е цяло число"},
    {Say::RightNoOption, "`right` = {1} names no option: {2} has {3} options",
     "„right“ = {1} не сочи отговор: {2} има {3} отговора"},

    {Say::PictureFails, "picture \"{1}\" ({2}) does not load: {3}",
     "картината „{1}“ ({2}) не може да се зареди: {3}"},
    {Say::PictureCannotOpen, "the file is missing or cannot be read ({1})",
     "файлът липсва или не може да се прочете ({1})"},
    {Say::PictureEmpty, "the file is empty", "файлът е празен"},
    {Say::PictureNotAPicture, "it is not a picture in a known format (PNG, JPEG, BMP, GIF): {1}",
     "това не е картина в познат формат (PNG, JPEG, BMP, GIF): {1}"},
    {Say::PictureFileTooBig, "picture \"{1}\" is {2}; a whole test may hold at most {3}",
     "картината „{1}“ е {2}, а целият тест може да е най-много {3}: намалете я"},
    {Say::BundleOverLimit,
     "picture \"{1}\" brings the test to {2}; a test may hold at most {3}: make the pictures "
     "smaller",
     "с картината „{1}“ тестът става {2}, а може да е най-много {3}: намалете картините"},
    {Say::PictureLargerThanScreen,
     "picture \"{1}\" is {2} x {3} pixels ({4}): larger than the program ever shows it (at most "
     "{5} x {6} pixels, a full screen); make it smaller",
     "картината „{1}“ е {2} × {3} точки ({4}): по-голяма, отколкото програмата може да покаже "
     "(най-много {5} × {6} точки – цял екран); намалете я"},
    {Say::PictureHeavy,
     "picture \"{1}\" takes {2} for {3} x {4} pixels: the program gets slow to copy and start; "
     "save it as JPEG or with fewer colours",
     "картината „{1}“ заема {2} при {3} × {4} точки: програмата става бавна за копиране и "
     "стартиране; запишете картината като JPEG или с по-малко цветове"},

    {Say::GridRows, "the grid of {1} must be 10 rows of 10 whole numbers; it has {2} rows",
     "таблицата на {1} трябва да е 10 реда по 10 цели числа, а има {2} реда"},
    {Say::GridRowLength,
     "the grid of {1} must be 10 rows of 10 whole numbers; row {2} has {3} numbers",
     "таблицата на {1} трябва да е 10 реда по 10 цели числа, а ред {2} има {3} числа"},
    {Say::GridRowNotList,
     "the grid of {1} must be 10 rows of 10 whole numbers; row {2} has no numbers",
     "таблицата на {1} трябва да е 10 реда по 10 цели числа, а ред {2} не е списък от числа"},
    {Say::StepRange, "a step of {1} must be a whole number from 1 to 100",
     "стъпка на {1} трябва да е цяло число от 1 до 100"},
    {Say::StepRepeated, "{1}: step {2} is repeated (first at row {3}, column {4})",
     "{1}: стъпка {2} се повтаря (за първи път на ред {3}, колона {4})"},
    {Say::StepMissing, "{1} is not a permutation of 1..100: missing step {2}",
     "{1} не съдържа всяко число от 1 до 100 точно веднъж: липсва стъпка {2}"},
    {Say::StepsMissing, "{1} is not a permutation of 1..100: missing steps {2}",
     "{1} не съдържа всяко число от 1 до 100 точно веднъж: липсват стъпки {2}"},
    {Say::AppearanceRows, "`rows` in [appearance] must hold the 19 rows 0..18; it has {1}",
     "„rows“ в [appearance] трябва да съдържа 19-те реда 0..18, а има {1}"},
    {Say::ClassesEmpty, "`{1}` in [classes] must not be empty",
     "„{1}“ в [classes] не може да е празен"},
    {Say::EffectNotTables, "`effect` in [reveal] must be a list of [[reveal.effect]] tables",
     "„effect“ в [reveal] трябва да е списък от таблици [[reveal.effect]]"},
    {Say::CountMismatch, "`count` = {1} but [reveal] has {2} [[reveal.effect]] tables",
     "„count“ = {1}, а [reveal] има {2} таблици [[reveal.effect]]"},

    {Say::Usage, "usage: umnikon-pack TEST.toml -o FOLDER    (more: umnikon-pack --help)",
     "Употреба: umnikon-pack ТЕСТ.toml -o ПАПКА    (подробно: umnikon-pack --help)"},
    {Say::Help,
     "umnikon-pack makes the program of one test from its source.\n"
     "\n"
     "usage:\n"
     "  umnikon-pack TEST.toml -o FOLDER\n"
     "\n"
     "writes FOLDER/<short_name> (with .exe on Windows): a copy of the runner umnikon with the\n"
     "test and its pictures attached. It runs on its own wherever it is copied.\n"
     "\n"
     "options:\n"
     "  -o, --output FOLDER  where the program goes (made when missing)\n"
     "  --check              only check the source; write nothing\n"
     "  --runner FILE        the empty runner (default: umnikon next to umnikon-pack)\n"
     "  --defaults FILE      shared sections in place of the installed ones (repeatable)\n"
     "  --as FILE            write the program to exactly this file (in place of -o)\n"
     "  --bundle FILE        also write the test's content bundle (for developers)\n"
     "  --english            messages in English (the default is Bulgarian)\n"
     "  -h, --help           this help\n"
     "\n"
     "Every error of the source is reported at once with its line; warnings do not stop the\n"
     "writing. Exit code: 0 written, 1 errors (nothing written), 2 a wrong command line.\n",
     "umnikon-pack прави от файла на един тест програма, която го провежда.\n"
     "\n"
     "Употреба:\n"
     "  umnikon-pack ТЕСТ.toml -o ПАПКА\n"
     "\n"
     "Записва ПАПКА/<short_name> (с .exe под Windows): копие на програмата umnikon с целия\n"
     "тест и картините му в нея. Тя работи сама, където и да се копира.\n"
     "\n"
     "Възможности:\n"
     "  -o, --output ПАПКА   къде да се запише програмата (създава се, ако я няма)\n"
     "  --check              само проверява теста, без да записва нищо\n"
     "  --runner ФАЙЛ        празната програма umnikon (обичайно: тази до umnikon-pack)\n"
     "  --defaults ФАЙЛ      общи раздели вместо инсталираните (може няколко пъти)\n"
     "  --as ФАЙЛ            записва програмата точно в този файл (вместо -o)\n"
     "  --bundle ФАЙЛ        записва и съдържанието на теста отделно (за разработчици)\n"
     "  --english            съобщенията на английски\n"
     "  -h, --help           тази помощ\n"
     "\n"
     "Всички грешки във файла на теста се показват наведнъж, с реда им. Предупрежденията не\n"
     "спират записа. Изход: 0 – записано, 1 – има грешки (нищо не е записано), 2 – грешна\n"
     "команда. Подробно: „Ръководство за учителя“ (RAKOVODSTVO.md).\n"},
    {Say::Failed, "umnikon-pack: {1}; nothing written", "umnikon-pack: {1}; нищо не е записано"},
    {Say::Written, "wrote the test program {1} ({2})", "Програмата на теста е записана: {1} ({2})"},
    {Say::BundleWritten, "wrote the content bundle {1}", "Съдържанието на теста е записано: {1}"},
    {Say::Checked, "the test source has no errors", "Във файла на теста няма грешки."},
    {Say::RunnerMissing, "the runner {1} was not found; give it with --runner FILE",
     "празната програма {1} не е намерена; посочете я с --runner ФАЙЛ"},
    {Say::RunnerUnreadable, "cannot read the runner {1}: {2}",
     "празната програма {1} не може да се прочете: {2}"},
    {Say::RunnerHasTest, "{1} already carries a test; give the empty runner umnikon with --runner",
     "{1} вече съдържа тест; посочете с --runner празната програма umnikon"},
    {Say::WouldOverwriteRunner, "the test program would replace {1}; choose another folder",
     "програмата на теста би заменила {1}; изберете друга папка"},
    {Say::CannotWrite, "cannot write {1}: {2}", "{1} не може да се запише: {2}"},
    {Say::BundleTooBig, "the test takes {1}; a test may hold at most {2}",
     "тестът заема {1}, а може да е най-много {2}: намалете картините"},
};

// Built as constexpr from kEntries, so the lookups below read a table made at compile time and
// never fill one at run time.
constexpr tools::TextCatalogue kCatalogue(kEntries);
// Complete() is evaluated while compiling. Going by its message, it is false when some Say value
// other than the Count_ marker has no entry, and then the build fails instead of a message coming
// out empty at run time. A message added to the enum without a line in kEntries is therefore
// caught before any run.
static_assert(kCatalogue.Complete(), "a message of Say has no entry in kEntries");

}  // namespace

// Returns the pattern with its placeholders still unfilled, exactly as kEntries holds it. Text
// uses it before filling, and outside callers use it to compare the placeholders of the two
// languages. Nothing is substituted here, so a message's {1} stays visible as {1}.
std::string_view Pattern(Language language, Say what) {
    return kCatalogue.Pattern(language, what);
}

// The first argument fills {1}, the second {2}, and so on. With the default empty list, a pattern
// without placeholders, such as Checked or Help, comes out unchanged. Callers pass already
// formatted strings, such as a path in UTF-8 or a byte size made by tools::ByteSize, so this
// function only substitutes text and converts nothing.
std::string Text(Language language, Say what, std::initializer_list<std::string> args) {
    return FillPlaceholders(Pattern(language, what), args);
}

}  // namespace umnikon::pack
