#pragma once
// The calculation trace on the command line (--trace): after the result lines the steps as
// text, or with --json a member "Trace" of the result object, an array of step objects.

#include "engine/case.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct TraceOptions {
    bool trace = false;
};

// Takes --trace out of args; the rest stays for the case.
std::optional<std::string> takeTraceOptions(std::vector<std::string>& args, TraceOptions& options);

// The trace of the case's recalculation: "Berechnungsweg" and one line per step and operand.
std::string traceTextOf(const engine::Case& currentCase);
// The same as a JSON array of step objects:
// {"index","field","name","operation","formula","rounding","rule","result","operands":[…]},
// each operand {"kind","name","value","sign"} and "step" or "year" where it has one.
std::string traceJsonOf(const engine::Case& currentCase);
// A JSON object line ("{…}\n") with the member "Trace" added before its closing brace.
std::string withTraceMember(const std::string& objectLine, const std::string& traceArray);

} // namespace cli
