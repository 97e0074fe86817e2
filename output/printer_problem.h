#pragma once
// The one message about printer problems that every print routine of the calculator shows on
// the first failure of a print run.

#include "common/message.h"

namespace output {

common::Message printerProblemMessage();

} // namespace output
