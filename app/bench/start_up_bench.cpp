// Start-up to the main window: the whole process as the user starts it (a fresh process each
// time, timed by its CPU time), and the part that is ours — the start checks, the window and
// its first paint — repeated within one process.

#include "app/main_window.h"
#include "app/start_up.h"
#include "app_shared/case_model.h"
#include "app_shared/scripted_prompts.h"
#include "common/program_home.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The environment of this process, copied below into the probe's environment.
extern char** environ;

namespace {

// A program home with GEHALTOR.INI set to no warnings, so that no notice waits for a click.
std::filesystem::path quietProgramHome() {
    // The function-local static makes one home per benchmark process, shared by both benchmarks
    // and created on first use.
    static const std::filesystem::path home = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gehaltor-start-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and returns null on failure. In that case the
        // pattern string itself is used as the folder.
        const char* made = mkdtemp(pattern.data());
        const std::filesystem::path folder = made != nullptr ? made : pattern;
        std::ofstream(folder / "GEHALTOR.INI") << "[Warnungen]\nWarnen=1\n";
        return folder;
    }();
    return home;
}

double seconds(const timeval& t) {
    // For example, 1 s and 250000 microseconds give 1.25 seconds.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void coldStartToMainWindow(benchmark::State& state) {
    // The two fixed variables come first. Any copies inherited from this process are left out
    // below, so the probe sees exactly one value of each.
    std::vector<std::string> variables{"GEHALTOR_HOME=" + quietProgramHome().string(),
                                       "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("GEHALTOR_HOME=") && !v.starts_with("QT_QPA_PLATFORM=")) {
            variables.emplace_back(v);
        }
    }
    std::vector<char*> env;
    for (std::string& v : variables) {
        // These pointers point into the strings of variables, which must not change size or
        // content until the last spawn.
        env.push_back(v.data());
    }
    env.push_back(nullptr);
    // GEHALTOR_START_PROBE is a compile-time string naming the probe executable.
    std::string program = GEHALTOR_START_PROBE;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The probe's standard output, which carries its printed milliseconds, goes to /dev/null so it
    // does not mix with the benchmark's report.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &quiet, nullptr, argv, env.data()) != 0) {
            state.SkipWithError("start probe not started");
            break;
        }
        int status = 0;
        rusage usage{};
        // wait4 both reaps the child and returns its resource usage. The child's user and system
        // time, library loading included, becomes the iteration time.
        wait4(child, &status, 0, &usage);
        // A child killed by a signal, or one exiting with nonzero status, stops the benchmark with
        // an error; no time is recorded for that run.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("start probe failed");
            break;
        }
        state.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(coldStartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void startToMainWindowInProcess(benchmark::State& state) {
    // This sets the same home the cold start passes to the probe, once, before the timed loop.
    qputenv("GEHALTOR_HOME", quietProgramHome().string().c_str());
    for (auto _ : state) {
        app::ScriptedPrompts prompts;
        // Every iteration builds new prompts, start checks, model and window. Their destructors at
        // the end of the loop body are therefore part of the measured time.
        app::StartUp start(prompts, common::programHome(), std::string());
        if (start.run(common::NumberFormat::german(), QDate::currentDate()) !=
            app::StartOutcome::Run) {
            state.SkipWithError("start refused");
            break;
        }
        app::CaseModel model(start.startValues(), start.month());
        app::MainWindow window(model, prompts, start.settings());
        window.show();
        // Processing events lets the show and the first paint happen before the window is
        // destroyed.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(startToMainWindowInProcess)->Unit(benchmark::kMillisecond);

} // namespace
