#pragma once
// Shared test support: a fresh results folder, a small test content, settings
// files and an engine wired to scripted ports.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/files.h"
#include "engine/run/quiz_run.h"
#include "formats/quiz_content.h"
#include "formats/settings_writer.h"
#include "support/fakes.h"

namespace umnikon::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A test of `questions` questions with `options` options each. Question n has
// the text "Въпрос n", option j the text "Отговор n.j", the right option
// ((n - 1) % options) + 1 and the weight 1.
QuizContent MakeContent(int questions = 20, int options = 4,
                        const std::string& shortName = "QZ_LAND");

// The content of a bundle file the build wrote (the sample's: UMNIKON_SAMPLE_BUNDLE, defined
// for the targets that use it). Throws when the file is missing or damaged.
QuizContent ReadBundleFile(const std::filesystem::path& file);

// Writes a settings file for the test `testName` with the given records
// (record number -> numeric value); version "1.27".
void WriteSettings(const std::filesystem::path& file, const std::map<int, double>& records,
                   const std::string& testName = "QZ_LAND", const std::string& version = "1.27");

struct Harness {
    explicit Harness(QuizContent content = MakeContent());
    // Writes the settings file into the results folder and runs start-up.
    QuizRun& Start(const std::map<int, double>& records = {});
    // The same with a full description (grades, another name or version).
    QuizRun& StartWith(const SettingsDescription& description);
    // Runs start-up on whatever the results folder holds.
    QuizRun& Launch();
    QuizRun& engine() { return *engine_; }
    std::filesystem::path File(const std::string& name) const {
        return folder.path() / PathFromUtf8(name);
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    SettableClock clock;
    ScriptedRandom random;
    FixedFonts fonts;
    AppearanceDialogPort* appearanceDialog = nullptr;
    std::filesystem::path fallbackFolder;  // where a report goes when the folder refuses it
    QuizContent content;

  private:
    std::unique_ptr<QuizRun> engine_;
};

}  // namespace umnikon::testing
