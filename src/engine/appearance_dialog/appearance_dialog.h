#pragma once
// The appearance dialog `AppearanceDialog`: mixes the colour of one of four targets of
// the main window from three sliders, picks the font name and size of the main
// window's text boxes, and writes the result into the main window's
// `AppearanceList` on save only. Each user event has a handler of the same name;
// the view shows `Window()` after every handler.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/appearance_dialog/appearance_dialog_model.h"
#include "engine/window/appearance_list.h"

namespace umnikon {

// A[0..18], one per row 0 to 18 of the appearance list: A[1] the position of
// the chosen font, A[2] the font size, A[4t+3] the colour number of target t
// and A[4t+4..4t+6] its red, green and blue.
using AppearanceCopy = std::array<std::int32_t, 19>;

// The colour being mixed: 0 window background, 1 background of the text boxes,
// 2 text colour of the text boxes, 3 button background.
using ColourTarget = int;

// The first row of the appearance list that holds a font name.
constexpr int kFirstFontRow = 19;

class AppearanceDialog {
  public:
    AppearanceDialog();

    // Starts a fresh session on the main window's list: the copy, the target
    // and every control begin again from the design and the list.
    void Open(const AppearanceList& list);
    // Fills `List_font(0)` with the font-name rows of the list and selects the
    // dialog's own font when it is offered.
    void FillFontList();
    // Selection of a row of the font list (by the user or from code).
    void List_font0_Click(int index);
    // Selection of a row of the size list (by the user or from code).
    void List_font1_Click(int index);
    // Choice of the colour target t.
    void Option1_Click(int t);
    // The user moved slider i to value; values outside 0..255 are clamped.
    void Slider1_Scroll(int i, int value);
    // Recomputes the colour from the sliders, previews it and stores it for the
    // selected target (the dialog's `Update`).
    void MixColour();
    // "Запис": writes rows 0 to 18 into list and closes.
    void mnu_zapis_Click(AppearanceList& list);
    // "Отказ": closes without writing anything.
    void mnu_Otkaz_Click();

    const AppearanceDialogModel& Window() const { return window; }
    const AppearanceCopy& Copy() const { return copy; }
    ColourTarget Target() const { return target; }
    bool Closed() const { return closed; }

  private:
    void SetSlider(int i, int value);

    AppearanceDialogModel window;
    AppearanceCopy copy{};
    ColourTarget target = 0;
    bool closed = false;
    AppearanceList source;  // the list given to Open, read by FillFontList
};

// The colour code caption of `Label_Cv(3)` for colour number c.
std::string ColourCodeCaption(ColourNumber c);
// Inserts name into a list kept in alphabetical order (ASCII letters compared
// without case, other bytes in UTF-8 order; equal names go after each other).
// Returns the position of the new entry.
int InsertSorted(std::vector<std::string>& items, const std::string& name);

}  // namespace umnikon
