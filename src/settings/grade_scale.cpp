/*
 * Fills grade slots from text lines and maps a percentage to a grade name, with slot 0 holding the
 * default grade that ResetDefaultGrade writes.
 */
#include "settings/grade_scale.h"

#include "settings/leading_number.h"
#include "text/cp1251.h"

namespace umnikon {

bool GradeScale::AddGradeEntry(std::string_view text) {
    if (text.substr(0, 3) == "   " || Utf8Length(text) <= 8) return false;
    if (gradeEntryCounter < 1 || gradeEntryCounter >= kEntries) return false;
    const auto index = static_cast<std::size_t>(gradeEntryCounter);
    // Slots 1 onward are filled in call order; the threshold comes from the text's first two
    // characters and the name from the seventh character on.
    threshold[index] = settings_detail::ThresholdFrom(Utf8Substr(text, 0, 2));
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
    // Walking down from the last slot, the last match wins: with thresholds 0, 50 and 75, a
    // percentage of 60 gives name[1] and 40 gives name[0].
    for (int a = lastGradeIndex; a >= 1; --a) {
        if (percentage < threshold[static_cast<std::size_t>(a)]) {
            chosen = &name[static_cast<std::size_t>(a - 1)];
        }
    }
    return *chosen;
}

}  // namespace umnikon
