#pragma once
// The state of the main window for the life of the program: one run per start.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "formats/settings_file.h"

namespace umnikon {

// Five characters, one per aid: "0" not offered, "1" offered, "2" used.
// 1 remove a wrong answer, 2 question help, 3 answers help, 4 further help,
// 5 explanation.
using AidFlags = std::string;

struct AnswerRecord {
    std::int16_t answer = -1;      // -1 not shown, 0 shown without a choice, 1.. screen place
    std::int16_t rightPlace = -1;  // screen place of the right option, -1 when none
    std::uint8_t hintUsed = 0;
    AidFlags aidFlags = "00000";
    std::uint8_t attempts = 0;
    std::int16_t seconds = 0;
};

// The affine question order: position k shows (orderStep * k + orderOffset)
// mod questionCount, 0 standing for questionCount.
struct QuestionOrder {
    int orderStep = 1;
    int orderOffset = 0;
};

constexpr int kLayoutSlots = 71;
using LayoutRatioTable = std::array<std::array<float, 4>, kLayoutSlots>;

// Measures of the progress stripe and the time bars, fixed at start-up and
// moved step by step during the run.
struct BarGeometry {
    std::array<float, 31> v{};
    float& rightDrawn() { return v[0]; }
    float rightDrawn() const { return v[0]; }
    float& redTop() { return v[1]; }
    float redTop() const { return v[1]; }
    float& greenTop() { return v[2]; }
    float greenTop() const { return v[2]; }
    float& redHeight() { return v[4]; }
    float redHeight() const { return v[4]; }
    float& greenHeight() { return v[5]; }
    float greenHeight() const { return v[5]; }
    float& whiteHeight() { return v[6]; }
    float whiteHeight() const { return v[6]; }
    float& stripeStep() { return v[7]; }
    float stripeStep() const { return v[7]; }
    float& stripeAdvanced() { return v[9]; }
    float stripeAdvanced() const { return v[9]; }
    float& elapsedTop() { return v[12]; }
    float elapsedTop() const { return v[12]; }
    float& remainingHeight() { return v[15]; }
    float remainingHeight() const { return v[15]; }
    float& elapsedHeight() { return v[16]; }
    float elapsedHeight() const { return v[16]; }
    float& timeSteps() { return v[19]; }
    float timeSteps() const { return v[19]; }
    float& timeStep() { return v[20]; }
    float timeStep() const { return v[20]; }
    float& closeLeft() { return v[21]; }
    float closeLeft() const { return v[21]; }
    float& closeWidth() { return v[25]; }
    float closeWidth() const { return v[25]; }
    float& closeDoneWidth() { return v[26]; }
    float closeDoneWidth() const { return v[26]; }
    float& closeSteps() { return v[29]; }
    float closeSteps() const { return v[29]; }
    float& closeStep() { return v[30]; }
    float closeStep() const { return v[30]; }
};

struct RunState {
    // Identity of the test and its files
    std::string testShortName;
    int questionCount = 5;
    int optionCount = 2;
    std::filesystem::path settingsPath;
    std::filesystem::path guardPath;
    SettingsFile settings;
    std::int16_t limitSeconds = 1;
    int revealEffectCount = 0;
    std::int16_t currentQuestion = 0;
    std::array<std::uint8_t, 8> ControlArrayBounds{};  // entries 1..7

    // The run
    std::int16_t position = 0;
    std::int16_t maxPosition = 0;
    int mandatoryCount = 0;
    QuestionOrder order;
    std::string OptionOrder;
    std::array<AnswerRecord, 71> answers;
    std::int16_t percent = 0;

    // Time
    std::int32_t limitClock = 0;
    std::int32_t totalClock = 0;
    std::int32_t holdStart = 0;

    // Pictures
    int pictureMode = 0;
    std::int16_t revealEffect = 0;
    std::int32_t revealStep = 0;

    // Bars and layout
    std::int16_t stripeCalls = 0;
    LayoutRatioTable layout{};
    int firstShapeSlot = 31;
    bool layoutCaptured = false;
    BarGeometry bars;

    int Get(Setting setting) const { return settings.Get(setting); }
};

}  // namespace umnikon
