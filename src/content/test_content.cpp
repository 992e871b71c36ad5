// PROVISIONAL: replaced by the content change.
#include "content/test_content.h"
#include <algorithm>
#include <cstdlib>
namespace umnikon {
namespace { const std::string kEmpty; const TestContent::Rows kNoRows; }
// atof reads the number at the start of the text and gives 0 when there is none, so "12 questions"
// gives 12 and an empty text gives 0.
double LeadingNumber(std::string_view t) { return std::atof(std::string(t).c_str()); }
// A missing list returns the shared empty kNoRows, so the reference stays valid and reading never
// inserts a key.
const TestContent::Rows& TestContent::List(ContentList l, int i) const {
    auto it = lists_.find({l, i});
    return it == lists_.end() ? kNoRows : it->second;
}
int TestContent::RowCount(ContentList l, int i) const { return static_cast<int>(List(l, i).size()); }
const std::string& TestContent::Row(ContentList l, int i, int r) const {
    const auto& rows = List(l, i);
    // A row index out of range, negative included, yields the shared empty string instead of
    // failing.
    return (r >= 0 && r < static_cast<int>(rows.size())) ? rows[r] : kEmpty;
}
double TestContent::Number(ContentList l, int i, int r) const { return LeadingNumber(Row(l, i, r)); }
const Picture* TestContent::PictureAt(PictureStore s, int slot) const {
    auto it = pictures_.find({s, slot});
    return it == pictures_.end() ? nullptr : &it->second;
}
void TestContent::SetList(ContentList l, int i, Rows rows) { lists_[{l, i}] = std::move(rows); }
void TestContent::SetPicture(PictureStore s, int slot, Picture p) { pictures_[{s, slot}] = std::move(p); }
// Unlike List, this inserts an empty list for a missing key, so the returned reference can be
// written to.
TestContent::Rows& TestContent::MutableList(ContentList l, int i) { return lists_[{l, i}]; }
TestContent TestContent::FromBundle(std::span<const std::uint8_t>) { return {}; }
std::vector<std::uint8_t> TestContent::ToBundle() const { return {}; }
std::string TestContent::ShortName() const {
    std::string s = Row(ContentList::List_awtori, 0, 3);
    // Uppercases byte by byte through std::toupper, converting each byte to unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}
int TestContent::QuestionCount() const {
    // A missing or non-numeric row reads as 0 and is raised to 5, while 80 is lowered to 70.
    return std::clamp(static_cast<int>(Number(ContentList::List_awtori, 0, 4)), 5, 70);
}
int TestContent::OptionCount() const {
    // Reads the count the same way as QuestionCount, but keeps it within 2 to 6 options.
    return std::clamp(static_cast<int>(Number(ContentList::List_awtori, 0, 5)), 2, 6);
}
}  // namespace umnikon
