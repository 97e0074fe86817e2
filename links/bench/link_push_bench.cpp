// One POKE of the gross → the recalculation → DATA pushes to 16 advised clients, without a
// window to refresh. The clients are sockets of this process; between rounds, outside the
// measured time, the event loop delivers what was written and the clients read it.

#include "links/link_protocol.h"
#include "links/link_server.h"
#include "links/links_commands.h"

#include "app_shared/testing/context_fixture.h"

#include <QApplication>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void pokeAndPush(benchmark::State& state) {
    app::ContextFixture fixture;
    QTemporaryDir runtime;
    const std::unique_ptr<QObject> holder =
        links::startLinkServer(fixture.context(), runtime.path().toStdString());
    auto& server = *holder->findChild<links::LinkServer*>();
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (std::size_t i = 0; i < links::kMaxConnections; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(QString::fromStdString(server.path().string()));
        clients.back()->waitForConnected(2000);
        clients.back()->write("INITIATE gehaltor Form1\nADVISE SteuernDDE\nADVISE DDESoli\n");
        clients.back()->flush();
    }
    while (server.connectionCount() < static_cast<int>(links::kMaxConnections)) {
        QCoreApplication::processEvents();
    }
    long long pushes = 0;
    const auto settle = [&] {
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::processEvents();
            for (const auto& client : clients) {
                pushes += client->readAll().count("DATA SteuernDDE");
            }
        }
    };
    settle();
    pushes = 0;
    // The server's end of one of the connections.
    QLocalSocket& poker = *server.findChildren<QLocalSocket*>().front();
    bool high = false;
    for (auto _ : state) {
        high = !high;
        server.receiveLine(poker, high ? "POKE DDE 2500" : "POKE DDE 2600");
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    // Each POKE changes the wage tax, so every client must have heard of every one.
    state.counters["wage tax pushes per POKE"] =
        static_cast<double>(pushes) / static_cast<double>(state.iterations());
}
BENCHMARK(pokeAndPush)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
