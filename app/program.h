#pragma once
// The calculator's run after the command-line answers: the start checks, the main window with
// the profile named on the command line, and the event loop until the window closes.

#include <functional>

class QApplication;

namespace app {

class MainWindow;

// Returns the exit status. `shown`, when given, is called once the main window is shown; the
// start-up benchmark ends the run there.
int runProgram(QApplication& application, const std::function<void(MainWindow&)>& shown = {});

} // namespace app
