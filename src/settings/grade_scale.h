/*
 * Keeps up to 16 grades as parallel threshold and name arrays, with slot 0 the default grade that
 * the constructor sets; GradeFor returns a copy of name[a-1] for the lowest slot a from 1 to
 * lastGradeIndex whose threshold is above the percentage, and name[lastGradeIndex] when there is
 * none.
 */
#pragma once
// PROVISIONAL: replaced by the settings change.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
namespace umnikon {
struct GradeScale {
    std::array<std::uint8_t, 16> threshold{};
    std::array<std::string, 16> name{};
    std::uint8_t lastGradeIndex = 0;
    int counter = 1;
    GradeScale() { ResetDefaultGrade(); }
    void AddGradeEntry(std::string_view text);
    void ResetDefaultGrade() { threshold[0] = 0; name[0] = "Слаб (2.00)"; }
    std::string GradeFor(int percentage) const {
        std::string r = name[lastGradeIndex];
        for (int a = lastGradeIndex; a >= 1; --a)
            if (percentage < threshold[a]) r = name[a - 1];
        return r;
    }
};
}  // namespace umnikon
