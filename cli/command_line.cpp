/*
 * Runs one invocation and returns its exit code: 0 on success, 1 when output cannot be written,
 * and 2 for bad input, a clash of options or failed start settings. The arguments pass through the
 * take*Options parsers in a fixed order, each removing its own options. Then --fields and
 * --no-profile are taken, then the program switches. Help and version return before the start
 * settings are loaded. Otherwise batch mode hands the input stream to a BatchRunner, while a
 * single case is built by CaseSession, given the company car, searched in reverse if asked and
 * written in exactly one output form, with its notices on err.
 */
#include "cli/command_line.h"

#include "cli/batch_runner.h"
#include "cli/calculator_options.h"
#include "cli/case_session.h"
#include "cli/couples_options.h"
#include "cli/curve_options.h"
#include "cli/load_start_settings.h"
#include "cli/option_table.h"
#include "cli/output_options.h"
#include "cli/output_writer.h"
#include "cli/result_fields.h"
#include "cli/reverse_options.h"
#include "cli/table_options.h"
#include "cli/trace_options.h"
#include "cli/visible_text.h"

#include <ctime>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

namespace {

constexpr std::string_view kCannotWrite = "gehaltor-cli: Ausgabe kann nicht geschrieben werden\n";

// Today in the German short date format, as the calculator's date panel shows its start day.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local struct rather than a shared static one.
    localtime_r(&now, &local);
    // 16 bytes hold "dd.mm.yyyy": 10 characters plus the terminator.
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

} // namespace

int runCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    bool json = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    // Copied so that the parsers can remove what they consume.
    std::vector<std::string> all(args.begin(), args.end());
    OutputOptions outputs;
    TableOptions table;
    CouplesOptions couplesOptions;
    CalculatorOptions calculators;
    ReverseOptions reverse;
    CurveOptions curve;
    TraceOptions traces;
    // Each parser runs only while no error has been found, so only the first error is reported.
    // Each parser sees only the words the earlier ones left.
    std::optional<std::string> bad = takeOutputOptions(all, outputs);
    if (!bad) {
        bad = takeCurveOptions(all, curve);
    }
    if (!bad) {
        bad = takeTraceOptions(all, traces);
    }
    if (!bad) {
        bad = takeTableOptions(all, table);
    }
    if (!bad) {
        bad = takeCouplesOptions(all, couplesOptions);
    }
    if (!bad) {
        bad = takeCalculatorOptions(all, calculators);
    }
    if (!bad) {
        bad = takeReverseOptions(all, reverse);
    }
    if (bad) {
        err << "gehaltor-cli: " << visibleText(*bad)
            << "\n(gehaltor-cli --help zeigt alle Optionen)\n";
        return 2;
    }
    // What the results show: the fields of --fields in their order, the profile unless
    // --no-profile.
    std::vector<std::size_t> fields;
    bool profileShown = true;
    {
        std::vector<std::string> rest;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == "--no-profile") {
                profileShown = false;
            } else if (all[i] == "--fields") {
                // --fields as the last word passes an empty selection text instead of reading past
                // the end.
                FieldSelection selection =
                    selectResultFields(i + 1 < all.size() ? all[++i] : std::string());
                if (!selection.error.empty()) {
                    err << "gehaltor-cli: " << visibleText(selection.error)
                        << "\n(gehaltor-cli --help zeigt alle Optionen)\n";
                    return 2;
                }
                fields = std::move(selection.positions);
            } else {
                rest.push_back(std::move(all[i]));
            }
        }
        all = std::move(rest);
    }
    std::vector<std::string> words;
    for (const std::string& arg : all) {
        // The program options stand alone; an option value never starts with "--", so none
        // of these can be one.
        if (arg == "--json") {
            json = true;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else {
            words.push_back(arg);
        }
    }
    // --help wins when it is given together with --version.
    if (help || version) {
        if (help) {
            writeHelp(out);
        } else {
            out << "gehaltor-cli " GEHALTOR_VERSION "\n";
        }
        // The text is only written when the buffer is flushed: a full disk or a closed pipe
        // shows there, and a script must not take a lost text for a success.
        if (!out.flush()) {
            err << kCannotWrite;
            return 1;
        }
        return 0;
    }

    // Loaded only after help and version, so those two still work when loading fails.
    const auto start = loadStartSettings();
    if (const auto* failure = std::get_if<common::Message>(&start)) {
        err << "gehaltor-cli: " << visibleText(failure->title) << '\n';
        for (const std::string& line : failure->lines) {
            err << visibleText(line) << '\n';
        }
        return 2;
    }
    const common::StartSettings& settings = std::get<common::StartSettings>(start);
    const engine::Case prototype(common::startValues(settings));
    // Each check below refuses a clash of modes with exit 2 and a message naming the options,
    // before any case is calculated.
    if (batch && (outputs.any() || reverse.any())) {
        err << "gehaltor-cli: --report, --csv, --csv-header, die Rückrechnungen und --breakdown "
               "gelten für einen Fall, nicht mit --batch\n";
        return 2;
    }
    if (json && reverse.any()) {
        err << "gehaltor-cli: die Rückrechnungen und --breakdown schreiben Zeilen, nicht mit "
               "--json\n";
        return 2;
    }
    if (batch && calculators.any()) {
        err << "gehaltor-cli: --garnishable, --company-car und --statistics gelten für einen "
               "Fall, nicht mit --batch\n";
        return 2;
    }
    if (calculators.garnishableDependants && (outputs.any() || calculators.statisticsGross)) {
        err << "gehaltor-cli: --garnishable ergänzt die Ergebnisse, nicht --report, --csv oder "
               "--statistics\n";
        return 2;
    }
    if (calculators.statisticsGross && outputs.any()) {
        err << "gehaltor-cli: --statistics schreibt seine Tabelle allein, nicht mit --report "
               "oder --csv\n";
        return 2;
    }
    // --trace only adds to the plain or JSON result of a single case.
    if (traces.trace && (batch || outputs.any() || table.any() || couplesOptions.any() ||
                         calculators.statisticsGross)) {
        err << "gehaltor-cli: --trace ergänzt die Ergebnisse eines Falls, nicht --batch, "
               "--report, --csv, --table, --couples oder --statistics\n";
        return 2;
    }
    if (batch && (table.any() || couplesOptions.any())) {
        err << "gehaltor-cli: --table und --couples gelten für einen Fall, nicht mit --batch\n";
        return 2;
    }
    // --curve may be combined with nothing but --json.
    if (curve.any() && (batch || outputs.any() || reverse.any() || calculators.any() ||
                        table.any() || couplesOptions.any() || traces.trace)) {
        err << "gehaltor-cli: --curve schreibt seine Punkte allein, für einen Fall (nur mit "
               "--json)\n";
        return 2;
    }
    if (batch) {
        // In batch mode every case comes from the input stream, so any word left on the command
        // line is an error, and the first one is named.
        if (!words.empty()) {
            err << "gehaltor-cli: --batch liest die Fälle von der Standardeingabe, unerwartet: "
                << visibleText(words.front()) << '\n';
            return 2;
        }
        BatchRunner runner(prototype, json);
        runner.output().selectFields(fields);
        runner.output().showProfile(profileShown);
        // The runner's return value becomes the exit code.
        return runner.run(in, out, err);
    }

    CaseSession session(prototype);
    // Only errors in the case's words get the hint pointing to --help.
    if (const std::optional<InputError> bad = session.apply(words)) {
        err << "gehaltor-cli: " << visibleText(bad->message)
            << "\n(gehaltor-cli --help zeigt alle Optionen)\n";
        return 2;
    }
    // The car comes after the words, so the year they set decides the 1,5 % check, and every later
    // output sees the recalculated case.
    if (const std::optional<std::string> bad = applyCompanyCar(session.calc(), calculators)) {
        err << "gehaltor-cli: " << visibleText(*bad) << '\n';
        return 2;
    }
    OutputWriter writer;
    writer.selectFields(fields);
    writer.showProfile(profileShown);
    ReverseRun searched;
    if (reverse.any()) {
        // The reverse search starts from the case with the car benefit already included.
        searched = runReverse(session.calc(), reverse);
        if (searched.error) {
            err << "gehaltor-cli: " << visibleText(*searched.error) << '\n';
            return 2;
        }
    }
    const engine::Case& c = session.calc();
    std::vector<NamedAmount> extras;
    // extras are read only by the JSON and plain-text branches below.
    if (calculators.garnishableDependants) {
        extras.push_back({"Garnishable", garnishableOf(c, *calculators.garnishableDependants)});
    }
    // Exactly one output form runs, in this order of precedence: curve, statistics, table and
    // couples, report and CSV, JSON, plain lines.
    if (curve.any()) {
        out << curveText(c, curve, json);
        for (const CaseNotice notice : session.notices()) {
            err << "gehaltor-cli: Hinweis: " << noticeText(notice) << '\n';
        }
    } else if (calculators.statisticsGross) {
        const StatisticsText statistics = statisticsText(c, calculators, json);
        if (statistics.error) {
            err << "gehaltor-cli: " << visibleText(*statistics.error) << '\n';
            return 2;
        }
        out << statistics.text;
    } else if (table.any() || couplesOptions.any()) {
        if (table.any()) {
            out << tableText(c, table);
        }
        if (couplesOptions.any()) {
            out << couplesText(c, couplesOptions);
        }
        for (const CaseNotice notice : session.notices()) {
            err << "gehaltor-cli: Hinweis: " << noticeText(notice) << '\n';
        }
    } else if (outputs.any()) {
        out << outputText(c, outputs, settings, today());
        for (const CaseNotice notice : session.notices()) {
            err << "gehaltor-cli: Hinweis: " << noticeText(notice) << '\n';
        }
    } else if (json) {
        writer.json(c.profile(), c.result(), session.notices(), 0, extras);
        // The finished JSON line is taken out of the writer and the writer cleared, so the final
        // flush does not write the line a second time. The trace is then added to it as a member.
        if (traces.trace) {
            const std::string line = writer.text();
            writer.clear();
            out << withTraceMember(line, traceJsonOf(c));
        }
    } else {
        writer.resultLines(c.result());
        for (const NamedAmount& extra : extras) {
            writer.amountLine(extra.name, extra.amount);
        }
        // flushTo writes the buffered result lines first so the trace follows them; if that flush
        // fails, the trace is skipped.
        if (traces.trace && writer.flushTo(out)) {
            out << traceTextOf(c);
        }
        // The end of a search and the breakdown follow the result lines.
        if (!searched.text.empty() && writer.flushTo(out)) {
            out << searched.text;
        }
        for (const CaseNotice notice : session.notices()) {
            err << "gehaltor-cli: Hinweis: " << noticeText(notice) << '\n';
        }
    }
    // Writes whatever the writer still holds and flushes out; either failing gives exit 1.
    if (!writer.flushTo(out) || !out.flush()) {
        err << kCannotWrite;
        return 1;
    }
    return 0;
}

} // namespace cli
