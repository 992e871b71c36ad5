/*
 * Holds every text the results program shows, in Bulgarian UTF-8, grouped by where it appears: run
 * marks and their tips, column titles, problem texts, workbook sheets and charts, command-line
 * messages and window texts. A text with {1}, {2}… is a template whose numbered places are filled
 * in order, as MarksOf fills kCopies through FillPlaceholders. Heading and ProblemText pick the
 * column and problem texts. A title shared between tables, such as kTest or kRight, changes in
 * every table at once.
 */
#pragma once
// Every text the teacher reads in the results program: the window, the
// command line, the workbook and the CSV file. UTF-8.

namespace umnikon::results::text {

// The program
inline constexpr const char* kProgram = "umnikon-results";
inline constexpr const char* kWindowTitle = "Умникон — резултатите на класа";

// Marks of a run
inline constexpr const char* kNoReport = "без отчет";
inline constexpr const char* kNoStart = "без начален ред";
inline constexpr const char* kCutReport = "непълен отчет";
// {1} takes the copy count. MarksOf adds this mark only when there is more than one copy.
inline constexpr const char* kCopies = "намерен {1} пъти";  // {1}: how many copies
// Each tip explains the run mark of the same name above it.
inline constexpr const char* kNoReportTip =
    "Ученикът е започнал теста, но отчетът му липсва: излязъл е преди края, програмата е "
    "спряна или записът е отказан.";
inline constexpr const char* kNoStartTip =
    "Отчетът е без начален ред: тестът пази само последния отчет (настройка 12 = 0) или "
    "отчетът е записан в резервния файл в папката Umnikon на ученика.";
inline constexpr const char* kCutReportTip =
    "Отчетът е прекъснат по средата: част от редовете на въпросите липсват.";
inline constexpr const char* kCopiesTip =
    "Същото решение е намерено в няколко копия на файла; броено е веднъж.";

// Columns of the runs
inline constexpr const char* kTest = "Тест";
inline constexpr const char* kClass = "Клас";
inline constexpr const char* kNumber = "Номер";
inline constexpr const char* kName = "Име";
inline constexpr const char* kWhen = "Дата и час";
inline constexpr const char* kPercent = "Успеваемост (%)";
inline constexpr const char* kGrade = "Оценка";
inline constexpr const char* kShown = "Показани въпроси";
inline constexpr const char* kAnswered = "Отговорени";
inline constexpr const char* kRight = "Верни";
inline constexpr const char* kSeconds = "Време (сек.)";
inline constexpr const char* kAidsUsed = "Използвани помощи";
inline constexpr const char* kMarks = "Бележка";
inline constexpr const char* kFiles = "Файлове";

// Columns of the questions
inline constexpr const char* kQuestion = "Въпрос";
inline constexpr const char* kSeen = "Видели";
// QuestionCell scales the share to a percentage, to match this title.
inline constexpr const char* kShareRight = "Верни (%)";
inline constexpr const char* kMeanSeconds = "Средно време (сек.)";
inline constexpr const char* kDiscrimination = "Дискриминация";
inline constexpr const char* kAidRemoveWrong = "Премахнат грешен отговор";
inline constexpr const char* kAidQuestionHelp = "Помощ за въпроса";
inline constexpr const char* kAidAnswerHelp = "Помощ за отговорите";
inline constexpr const char* kAidMaterial = "Помощен материал";
inline constexpr const char* kAidExplanation = "Обяснение";
inline constexpr const char* kKey = "Верен отговор";
inline constexpr const char* kCommonWrong = "Най-често избран грешен отговор";
inline constexpr const char* kCommonWrongCount = "Избран (пъти)";
inline constexpr const char* kFlags = "Внимание";
// FlagsOf joins kHard and kReversed with ", " when both hold.
inline constexpr const char* kHard = "почти никой не го решава";
inline constexpr const char* kReversed = "силните грешат повече от слабите";
// States the same rule ComputeStatistics uses, so the 27 % here must change with kGroupShare. Its
// figures use a decimal comma.
inline constexpr const char* kDiscriminationTip =
    "Дял верни сред най-силните 27 % от решенията минус дял верни сред най-слабите 27 % "
    "(по успеваемост). От −1 до 1; над 0,3 въпросът различава добре, под 0 — обратно.";
// Four places, in order: right and seen among the strong, then right and seen among the weak,
// matching upperRight, upperSeen, lowerRight and lowerSeen.
inline constexpr const char* kGroupsTip = "Силни: {1} верни от {2} · слаби: {3} верни от {4}";

// Columns of the problems
inline constexpr const char* kFile = "Файл";
inline constexpr const char* kLine = "Ред";
inline constexpr const char* kProblem = "Проблем";
inline constexpr const char* kContent = "Съдържание";

// Problems
inline constexpr const char* kUnreadable = "редът не може да бъде прочетен";
// There is one text per ProblemKind, chosen by ProblemText. kNotFound has the same wording as
// SystemReason's text for a missing file.
inline constexpr const char* kCutLine = "редът е отрязан";
inline constexpr const char* kQuestionOutsideReport = "ред на въпрос извън отчет";
inline constexpr const char* kNotResultFile = "не е файл с резултати";
inline constexpr const char* kEmptyFile = "файлът е празен";
inline constexpr const char* kCannotRead = "не може да бъде прочетен";
inline constexpr const char* kNotFound = "няма такъв файл или папка";
inline constexpr const char* kTooLarge = "файлът е твърде голям за файл с резултати";

// The workbook
inline constexpr const char* kRunsSheet = "Резултати";
// The sheet names are also written out inside kUsage, so renaming a sheet means changing both.
inline constexpr const char* kQuestionsSheet = "Въпроси";
inline constexpr const char* kProblemsSheet = "Проблеми";
inline constexpr const char* kChartsSheet = "Графики";
inline constexpr const char* kGradeCount = "Брой";
inline constexpr const char* kGradeChart = "Разпределение на оценките";
inline constexpr const char* kShareChart = "Верни отговори по въпроси";
inline constexpr const char* kRunsAxis = "Брой решения";
inline constexpr const char* kShareAxis = "Верни (%)";

// The command line
inline constexpr const char* kUsage =
    "Употреба: umnikon-results [--xlsx ФАЙЛ.xlsx] [--csv ФАЙЛ.csv] ФАЙЛ_ИЛИ_ПАПКА...\n"
    "\n"
    "Събира файловете с резултати от тестовете на Умникон (.CSV и .TXT, и в подпапките)\n"
    "и показва класа: всеки ученик, всеки въпрос и графики.\n"
    "\n"
    "  --xlsx ФАЙЛ   записва работна книга на Excel с листове Резултати, Въпроси,\n"
    "                Проблеми и Графики, без да отваря прозорец\n"
    "  --csv ФАЙЛ    записва резултатите като CSV (UTF-8), без да отваря прозорец\n"
    "  --help        показва тази помощ\n"
    "\n"
    "Без --xlsx и --csv програмата отваря прозорец с дадените файлове и папки.\n";
inline constexpr const char* kErrorPrefix = "грешка: ";
// {1} is the option that lacks its file name.
inline constexpr const char* kMissingValue = "след {1} трябва да има име на файл";
inline constexpr const char* kUnknownOption = "непозната възможност {1} (вижте --help)";
inline constexpr const char* kNoInputs = "не са дадени файлове или папки с резултати";
inline constexpr const char* kNothingRead = "не е прочетено нито едно решение";
// {1} takes the file and {2} a reason text.
inline constexpr const char* kCannotWrite = "файлът {1} не може да бъде записан: {2}";
inline constexpr const char* kWritten = "Записан е файлът {1}";
// Three counts, in order: files read, runs and problems.
inline constexpr const char* kSummary = "Прочетени файлове: {1}, решения: {2}, проблеми: {3}";

// The window
inline constexpr const char* kMenuFile = "&Файл";
// The & before a letter marks the entry's keyboard letter, and within each menu the letters
// differ.
inline constexpr const char* kOpenFiles = "&Отвори файлове…";
inline constexpr const char* kOpenFolder = "Отвори &папка…";
inline constexpr const char* kExportXlsx = "&Запиши работна книга (.xlsx)…";
inline constexpr const char* kExportCsv = "Запиши &CSV…";
inline constexpr const char* kClear = "&Изчисти";
inline constexpr const char* kQuit = "Из&ход";
inline constexpr const char* kMenuHelp = "&Помощ";
inline constexpr const char* kHowTo = "&Как се работи";
inline constexpr const char* kAbout = "&За програмата";
// These labels carry & letters too, so the test and class filters can be reached from the
// keyboard.
inline constexpr const char* kTestFilter = "&Тест:";
inline constexpr const char* kClassFilter = "&Клас:";
inline constexpr const char* kAll = "Всички";
inline constexpr const char* kRunsTab = "К&ласът";
inline constexpr const char* kQuestionsTab = "&Въпросите";
inline constexpr const char* kChartsTab = "&Графики";
// {1} is the problem count shown on the tab.
inline constexpr const char* kProblemsTab = "П&роблеми ({1})";
inline constexpr const char* kEmptyHint =
    "Пуснете тук папка или файлове с резултати\n"
    "или изберете „Файл → Отвори папка…“.";
// {1} is the number of files loaded so far and {2} the number in all.
inline constexpr const char* kLoading = "Зареждане: {1} от {2} файла…";
inline constexpr const char* kFinding = "Търсене на файловете…";
// Four counts, in order: files, runs, runs shown and problems.
inline constexpr const char* kStatus =
    "Файлове: {1} · решения: {2} · показани: {3} · проблеми: {4}";
inline constexpr const char* kChooseFiles = "Файлове с резултати";
inline constexpr const char* kChooseFolder = "Папка с резултати";
// Filter entries are separated by ";;". Each entry lists both letter cases of the extensions for
// systems that match names by case.
inline constexpr const char* kFileFilter =
    "Резултати (*.csv *.CSV *.txt *.TXT);;Всички файлове (*)";
inline constexpr const char* kXlsxFilter = "Работна книга на Excel (*.xlsx)";
inline constexpr const char* kCsvFilter = "CSV (*.csv)";
inline constexpr const char* kSaveFailed = "Записът не успя";
inline constexpr const char* kSaved = "Записан е файлът {1}";
inline constexpr const char* kNoChartData = "Няма решения с отчет";
inline constexpr const char* kQuestionAxis = "Въпрос";
// {1} is the program's version.
inline constexpr const char* kAboutText =
    "Умникон — резултатите на класа, версия {1}.\n\n"
    "Събира файловете с резултати от компютрите в класа и показва всеки ученик, "
    "всеки въпрос и графики; записва работна книга на Excel и CSV.";
// The steps name menu entries by their wording without the &, so renaming kOpenFolder or
// kExportXlsx means changing these steps too.
inline constexpr const char* kHowToText =
    "1. Съберете файловете с резултати (например QZ_LAND05.CSV) от всички компютри — "
    "и от папките Umnikon в документите на учениците — в една папка; файлове с едно и също "
    "име сложете в отделни подпапки.\n"
    "2. Пуснете папката в прозореца или изберете „Файл → Отвори папка…“.\n"
    "3. Изберете тест и клас горе. Подредете таблицата с щракване върху заглавие на колона.\n"
    "4. „Файл → Запиши работна книга“ записва всичко, което е избрано, за Excel или Calc.";

}  // namespace umnikon::results::text
