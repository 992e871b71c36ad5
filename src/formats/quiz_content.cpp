/*
 * Holds a test's text lists and pictures in two maps keyed by family and index (or store and
 * slot). The const readers use find, so asking for a missing list, row or picture never inserts
 * anything. They answer with shared empty values or nullptr instead. The setters replace whole
 * lists or pictures, and only MutableList gives write access to rows in place. The description
 * accessors read rows 3 to 5 of List_awtori(0) and clamp the counts.
 */
#include "formats/quiz_content.h"

#include <algorithm>
#include <cmath>

#include "base/cp1251.h"
#include "base/numbers.h"

namespace umnikon {

namespace {

// A function-local static, so the reference List returns for a missing list stays valid for the
// whole run.
const QuizContent::Rows& EmptyRows() {
    static const QuizContent::Rows empty;
    return empty;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// A description row clamped into [low, high]; a fractional count rounds half to even.
int ClampedCount(double value, int low, int high) {
    const double clamped = std::clamp(value, static_cast<double>(low), static_cast<double>(high));
    return static_cast<int>(RoundHalfEven(clamped));
}

}  // namespace

const QuizContent::Rows& QuizContent::List(ContentList list, int index) const {
    const auto found = lists_.find({list, index});
    return found == lists_.end() ? EmptyRows() : found->second;
}

int QuizContent::RowCount(ContentList list, int index) const {
    return static_cast<int>(List(list, index).size());
}

const std::string& QuizContent::Row(ContentList list, int index, int row) const {
    const Rows& rows = List(list, index);
    // A negative row or one past the end reads as the shared empty text rather than failing.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return EmptyText();
    }
    return rows[static_cast<std::size_t>(row)];
}

double QuizContent::Number(ContentList list, int index, int row) const {
    // A missing row goes through LeadingNumber as the empty text.
    return LeadingNumber(Row(list, index, row));
}

const Picture* QuizContent::PictureAt(PictureStore store, int slot) const {
    const auto found = pictures_.find({store, slot});
    // The pointer is to the map's own element, which stays put when other slots are added;
    // SetPicture on the same slot replaces what it points to.
    return found == pictures_.end() ? nullptr : &found->second;
}

void QuizContent::SetList(ContentList list, int index, Rows rows) {
    // Replaces the whole list, dropping any rows it held before.
    lists_[{list, index}] = std::move(rows);
}

void QuizContent::SetPicture(PictureStore store, int slot, Picture picture) {
    pictures_[{store, slot}] = std::move(picture);
}

QuizContent::Rows& QuizContent::MutableList(ContentList list, int index) {
    // Unlike List, this inserts an empty list when the key is absent, so it cannot be const.
    return lists_[{list, index}];
}

std::string QuizContent::ShortName() const {
    return UpperCaseUtf8(Row(ContentList::List_awtori, 0, 3));
}

int QuizContent::QuestionCount() const {
    return ClampedCount(Number(ContentList::List_awtori, 0, 4), 5, 70);
}

int QuizContent::OptionCount() const {
    return ClampedCount(Number(ContentList::List_awtori, 0, 5), 2, 6);
}

}  // namespace umnikon
