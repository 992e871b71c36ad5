/*
 * Fills and queries the verbal grade table. AddGradeEntry puts grade texts into places 1 to 15 in
 * the order they arrive, and ResetDefaultGrade restores place 0. GradeFor walks the thresholds
 * down from the last filled place.
 */
#include "formats/grade_scale.h"

#include "base/cp1251.h"
#include "base/leading_number.h"
#include "base/numbers.h"

namespace umnikon {

namespace {

// A grade threshold from its two characters: the leading number rounded like
// a setting; a negative number counts as 0, one above 255 as 255.
std::uint8_t ThresholdFrom(std::string_view pair) {
    const std::int16_t value = RoundToInt16(LeadingNumber(pair));
    if (value < 0) return 0;
    if (value > 255) return 255;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

bool GradeScale::AddGradeEntry(std::string_view text) {
    // A refused text does not use up a place; only an accepted text advances the counter.
    if (text.substr(0, 3) == "   " || Utf8Length(text) <= 8) return false;
    if (gradeEntryCounter < 1 || gradeEntryCounter >= kEntries) return false;
    const auto index = static_cast<std::size_t>(gradeEntryCounter);
    threshold[index] = ThresholdFrom(Utf8Substr(text, 0, 2));
    name[index] = std::string(Utf8Substr(text, 6));
    lastGradeIndex = static_cast<std::uint8_t>(gradeEntryCounter);
    ++gradeEntryCounter;
    return true;
}

void GradeScale::ResetDefaultGrade() {
    threshold[0] = 0;
    name[0] = std::string(kDefaultGradeName);
}

const std::string& GradeScale::GradeFor(int percentage) const {
    const std::string* chosen = &name[lastGradeIndex];
    for (int a = lastGradeIndex; a >= 1; --a) {
        // The loop never stops early, so the smallest failing a wins. With thresholds 50 and 80
        // (lastGradeIndex 2), 60 gives name[1] and 40 gives name[0].
        if (percentage < threshold[static_cast<std::size_t>(a)]) {
            chosen = &name[static_cast<std::size_t>(a - 1)];
        }
    }
    return *chosen;
}

}  // namespace umnikon
