#pragma once
// Qt's own German texts for what Qt draws itself: the buttons and labels of input boxes, file
// dialogs, the overwrite question and message boxes.

class QCoreApplication;

namespace app {

// Installs qtbase_de from Qt's translations folder on the application; false when it is not
// installed, and the standard dialogs then keep Qt's English texts.
bool installGermanTranslations(QCoreApplication& application);

} // namespace app
