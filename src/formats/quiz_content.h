#pragma once
// The content bundle of one test: read-only lists of text rows addressed by
// list, index and row, and two picture stores. Texts are UTF-8 inside.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/leading_number.h"

namespace umnikon {

// The list families of the bundle. The names are the ones every part of the
// program uses; `Grafika_Spi` exists once per picture store.
enum class ContentList : std::uint8_t {
    List_awtori,    // Text_wyp store: (0) description, (1) start instructions
    Text_wyp,       // (0) expected results, (n) help row + question text
    Otgowori,       // Test_Dis store: (0) answer key, (1) weights
    Distrak,        // (0) textbooks, (n) answers help + options
    Text_Opis,      // text_dop store: (0) material info, (n) help + explanation
    Grafika_Spi_W,  // Test_GraW flag list, index 0
    Grafika_Spi_O,  // Test_GraO flag list, index 0
    Rev_Graf,       // AppearanceDialog: (0) header, (e) reveal effect e
    List_font,      // QuizRun: (1) appearance defaults
    klas,           // QuizRun: (0) numbers in class, (1) classes
    Grafika_Alt,    // text alternatives of the pictures: (store) row = slot
};

enum class PictureStore : std::uint8_t { Test_GraW, Test_GraO };

// An encoded picture (PNG or any format the view can decode) with its pixel
// size, so that the engine can size the viewer without decoding it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> encoded;

    bool operator==(const Picture&) const = default;
};

class QuizContent {
  public:
    using Rows = std::vector<std::string>;

    // Rows of a list; an empty list when the bundle does not hold it.
    const Rows& List(ContentList list, int index) const;
    int RowCount(ContentList list, int index) const;
    // The text of a row; empty beyond the end of the list.
    const std::string& Row(ContentList list, int index, int row) const;
    // The numeric value of a row by leading-number conversion.
    double Number(ContentList list, int index, int row) const;

    // The picture of a slot, or nullptr when the slot holds none.
    const Picture* PictureAt(PictureStore store, int slot) const;

    void SetList(ContentList list, int index, Rows rows);
    void SetPicture(PictureStore store, int slot, Picture picture);
    // `List_font(1)` is the one list the program rewrites at run time.
    Rows& MutableList(ContentList list, int index);

    // The serialised form embedded in a quiz executable (written by quizc). FromBundle checks
    // every count and length against the bytes it is given and throws std::runtime_error on
    // truncated, damaged or foreign input; it never reads outside `bytes`.
    static QuizContent FromBundle(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToBundle() const;

    // Test description rows with their clamps.
    std::string ShortName() const;  // row 3 upper-cased
    int QuestionCount() const;      // row 4 clamped to 5..70
    int OptionCount() const;        // row 5 clamped to 2..6

    bool operator==(const QuizContent&) const = default;

  private:
    std::map<std::pair<ContentList, int>, Rows> lists_;
    std::map<std::pair<PictureStore, int>, Picture> pictures_;
};

}  // namespace umnikon
