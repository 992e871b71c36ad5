#pragma once
// Qt's own texts (the text areas' context menu, the buttons of message boxes
// and file dialogs) in Bulgarian.

namespace umnikon {

// Loads Qt's Bulgarian translations into the running application, once;
// false when the platform has none (the texts then stay in English).
bool InstallQtTranslations();

}  // namespace umnikon
