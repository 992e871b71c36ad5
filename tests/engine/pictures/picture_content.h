#pragma once
// Test content with pictures of chosen sizes in chosen slots, and a student who registers.

#include <initializer_list>
#include <string>

#include "support/harness.h"

namespace umnikon::testing {

struct PictureSlot {
    PictureStore store;
    int slot;
    int width;   // pixels
    int height;  // pixels
};

// Puts a picture (a few made-up bytes: the engine never decodes them) into every given slot
// and flags the slot in its store's flag list.
inline QuizContent WithPictures(QuizContent content, std::initializer_list<PictureSlot> pictures) {
    for (const PictureSlot& p : pictures) {
        const ContentList flags = p.store == PictureStore::Test_GraW ? ContentList::Grafika_Spi_W
                                                                     : ContentList::Grafika_Spi_O;
        auto& rows = content.MutableList(flags, 0);
        if (rows.empty() && p.store == PictureStore::Test_GraO)
            rows.push_back("обяснителни рисунки");
        if (static_cast<int>(rows.size()) <= p.slot) rows.resize(p.slot + 1, "0");
        rows[p.slot] = "1";
        content.SetPicture(p.store, p.slot, Picture{p.width, p.height, {0x89, 'P', 'N', 'G'}});
    }
    return content;
}

// Registers a student; with unshuffled questions question 1 is then shown.
inline void Register(QuizRun& e) {
    e.Text_Dru_Change(0, "Иван Петров");
    e.klas_Change(0, " 5");
    e.klas_Change(1, "10а");
    e.cmdTest_Click(0);
}

}  // namespace umnikon::testing
