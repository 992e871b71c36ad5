#pragma once
// The verbal grades: percentage thresholds with grade names. Entry 0 is the
// program's own; entries 1.. come from the grade records of the settings file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace umnikon {

inline constexpr std::string_view kDefaultGradeName = "Слаб (2.00)";

struct GradeScale {
    static constexpr int kEntries = 16;

    std::array<std::uint8_t, kEntries> threshold{};
    std::array<std::string, kEntries> name{std::string(kDefaultGradeName)};
    std::uint8_t lastGradeIndex = 0;
    // The place the next accepted entry goes to; 1 when a file is opened.
    int gradeEntryCounter = 1;

    // Offers one decoded grade text (UTF-8, trailing blanks removed). It is an
    // entry when it is longer than 8 characters and does not begin with three
    // blanks: characters 1-2 are the threshold, 3-6 a separator, 7.. the name.
    // Returns whether the text became an entry; once all places are used,
    // further texts are refused.
    bool AddGradeEntry(std::string_view text);
    // Entry 0 back to threshold 0 and "Слаб (2.00)"; the rest stays.
    void ResetDefaultGrade();
    // The name of entry a - 1 for the smallest a whose threshold the
    // percentage does not reach; the last entry's name when it reaches all.
    const std::string& GradeFor(int percentage) const;
};

}  // namespace umnikon
