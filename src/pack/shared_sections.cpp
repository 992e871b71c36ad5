// [appearance], [classes] and [reveal]: shared defaults that a test source may replace.

#include <array>
#include <string>
#include <vector>

#include "pack/sections.h"
#include "pack/table_reader.h"

namespace umnikon::pack {

namespace {

// [appearance] must give exactly this many rows, stored as rows 0..18 of List_font list 1.
constexpr int kAppearanceRows = 19;
constexpr int kGridSide = 10;
// Each grid cell holds one step number; a valid grid uses each of 1..100 exactly once.
constexpr int kSteps = kGridSide * kGridSide;
// Upper bound for [reveal] count, whether it is given as a number or as a string.
constexpr int kMaxEffects = 255;

// One reveal effect: a 10 x 10 grid that must hold every step 1..100 once.
void CompileEffect(const toml::table& table, int e, Diagnostics& diagnostics,
                   QuizContent& content) {
    // Names the effect in every message about it, numbered from 1 in the order the effects appear.
    const std::string what = diagnostics.Text(Say::RevealEffectName, {std::to_string(e)});
    TableReader effect(table, what, diagnostics, {"label", "grid"});
    const auto label = effect.String("label", false);
    // Required. When it is missing or not an array, the reader has already reported it, so
    // returning here adds no second message.
    const toml::array* grid = effect.Array("grid", true);
    if (!grid) {
        return;
    }
    // A wrong row count stops before any cell is checked, because row and column positions would
    // be meaningless.
    if (grid->size() != kGridSide) {
        diagnostics.Error(grid->source(), Say::GridRows, {what, std::to_string(grid->size())});
        return;
    }
    // Rows 0..99 take the steps in grid order, row i and column j at index i*10+j; for example,
    // the third row's fifth cell goes to index 24. Row 100 holds the label.
    QuizContent::Rows rows(kSteps + 1);
    // Where each step was first seen, as grid row * 10 + column; -1 when not yet.
    std::array<int, kSteps + 1> seenAt;
    seenAt.fill(-1);
    bool ok = true;
    for (int i = 0; i < kGridSide; ++i) {
        const toml::node& rowNode = (*grid)[static_cast<std::size_t>(i)];
        const toml::array* row = rowNode.as_array();
        // A bad row is reported and skipped, and the remaining rows are still checked, so one run
        // lists every faulty row.
        if (!row || row->size() != kGridSide) {
            if (row) {
                diagnostics.Error(rowNode.source(), Say::GridRowLength,
                                  {what, std::to_string(i + 1), std::to_string(row->size())});
            } else {
                diagnostics.Error(rowNode.source(), Say::GridRowNotList,
                                  {what, std::to_string(i + 1)});
            }
            ok = false;
            continue;
        }
        for (int j = 0; j < kGridSide; ++j) {
            const toml::node& cell = (*row)[static_cast<std::size_t>(j)];
            const auto* step = cell.as_integer();
            // A value that is not an integer, or lies outside 1..100, gets the same message.
            if (!step || step->get() < 1 || step->get() > kSteps) {
                diagnostics.Error(cell.source(), Say::StepRange, {what});
                ok = false;
                continue;
            }
            const auto s = static_cast<std::size_t>(step->get());
            // The message gives the first sighting as a 1-based row and column: seenAt 37 becomes
            // row 4, column 8.
            if (seenAt[s] >= 0) {
                diagnostics.Error(
                    cell.source(), Say::StepRepeated,
                    {what, std::to_string(s), std::to_string(seenAt[s] / kGridSide + 1),
                     std::to_string(seenAt[s] % kGridSide + 1)});
                ok = false;
                continue;
            }
            seenAt[s] = i * kGridSide + j;
            rows[static_cast<std::size_t>(i * kGridSide + j)] = std::to_string(s);
        }
    }
    // Missing steps are only searched for after some cell failed. When every cell passed, the grid
    // holds 100 distinct values in 1..100, so each step is present.
    if (!ok) {
        std::string missing;
        for (int s = 1; s <= kSteps; ++s) {
            if (seenAt[static_cast<std::size_t>(s)] < 0) {
                // Builds a list such as "7, 42" of the steps that no accepted cell held.
                missing += (missing.empty() ? "" : ", ") + std::to_string(s);
            }
        }
        if (!missing.empty()) {
            // A single missing step has no comma, which selects the singular message; two or more
            // select the plural.
            diagnostics.Error(
                grid->source(),
                missing.find(',') == std::string::npos ? Say::StepMissing : Say::StepsMissing,
                {what, missing});
        }
        return;
    }
    // The label is optional; an absent label leaves an empty last row.
    rows[kSteps] = label.value_or("");
    // Effect e becomes Rev_Graf list e. List 0 is the header that CompileReveal writes.
    content.SetList(ContentList::Rev_Graf, e, std::move(rows));
}

}  // namespace

// Stores the 19 strings unchanged. A missing key, a wrong type or a wrong count leaves List_font
// list 1 unset.
void CompileAppearance(const toml::table& section, Diagnostics& diagnostics, QuizContent& content) {
    TableReader appearance(section, "[appearance]", diagnostics, {"rows"});
    const auto rows = appearance.Strings("rows", true);
    if (!rows) {
        return;
    }
    if (rows->size() != kAppearanceRows) {
        diagnostics.Error(appearance.Where("rows"), Say::AppearanceRows,
                          {std::to_string(rows->size())});
        return;
    }
    content.SetList(ContentList::List_font, 1, *rows);
}

// `numbers` fills klas list 0 and `classes` fills klas list 1. Each key is required and must be
// non-empty. A problem with one list does not stop the other from being stored.
void CompileClasses(const toml::table& section, Diagnostics& diagnostics, QuizContent& content) {
    TableReader classes(section, "[classes]", diagnostics, {"numbers", "classes"});
    const std::pair<std::string_view, int> lists[] = {{"numbers", 0}, {"classes", 1}};
    for (const auto& [key, index] : lists) {
        const auto rows = classes.Strings(key, true);
        if (rows && rows->empty()) {
            diagnostics.Error(classes.Where(key), Say::ClassesEmpty, {std::string(key)});
        } else if (rows) {
            content.SetList(ContentList::klas, index, *rows);
        }
    }
}

void CompileReveal(const toml::table& section, Diagnostics& diagnostics, QuizContent& content) {
    TableReader reveal(section, "[reveal]", diagnostics, {"count", "notes", "effect"});
    const toml::array* effects = reveal.Array("effect", true);
    // An `effect` that is not an array of tables is reported and treated as absent. The effect
    // count is then 0, and the count is not compared against it.
    if (effects && !effects->is_array_of_tables()) {
        diagnostics.Error(effects->source(), Say::EffectNotTables);
        effects = nullptr;
    }
    const int effectCount = effects ? static_cast<int>(effects->size()) : 0;

    // The count is a text row in the bundle; a whole number or a string holding one will do.
    std::optional<std::int64_t> count;
    // A string count must be one to three digits, so stoll cannot overflow. "12" gives 12, while
    // "0", "300" or "1a" all get the same range message as a bad number.
    if (const toml::node* node = reveal.Node("count"); node && node->is_string()) {
        const std::string& text = node->as_string()->get();
        if (!text.empty() && text.size() <= 3 &&
            text.find_first_not_of("0123456789") == std::string::npos) {
            count = std::stoll(text);
        }
        if (!count || *count < 1 || *count > kMaxEffects) {
            diagnostics.Error(node->source(), Say::MustBeRange,
                              {"count", "[reveal]", "1", std::to_string(kMaxEffects)});
            count.reset();
        }
    } else {
        // A missing count is reported here, because the key is required.
        count = reveal.Integer("count", true, 1, kMaxEffects);
    }
    // Count and effects are compared only when both are usable. For example, count 3 with two
    // [[reveal.effect]] tables is reported as a mismatch.
    if (count && effects && *count != effectCount) {
        diagnostics.Error(reveal.Where("count"), Say::CountMismatch,
                          {std::to_string(*count), std::to_string(effectCount)});
    }

    // Row 0 of the header is the count as text, or empty when the count was unusable; the notes
    // rows follow it.
    QuizContent::Rows header{count ? std::to_string(*count) : ""};
    const auto notes = reveal.Strings("notes", false).value_or(QuizContent::Rows{});
    header.insert(header.end(), notes.begin(), notes.end());
    content.SetList(ContentList::Rev_Graf, 0, std::move(header));
    if (effects) {
        int e = 0;
        // as_table cannot give null here, because the array was checked to hold only tables.
        // Effects are numbered from 1, matching their Rev_Graf list numbers.
        for (const toml::node& effect : *effects) {
            CompileEffect(*effect.as_table(), ++e, diagnostics, content);
        }
    }
}

}  // namespace umnikon::pack
