#pragma once
// PROVISIONAL: replaced by the dialog change.
namespace umnikon {
int TwipsToPixels(double twips, double dpi);
}
