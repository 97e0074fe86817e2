// What gehaltor-cli says when things go wrong: a failed output, a refused profile with the
// reader's reason, and input echoed with its control characters made visible.

#include "cli/visible_text.h"
#include "cli_run.h"

#include "common/tests/test_home.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace cli {
namespace {

using common::test::TempHome;
using common::test::writeBytes;
using test::CliRun;

// A stream buffer that takes the text and then fails to write it, like a full disk.
class FullDisk : public std::streambuf {
protected:
    // Refuses every byte: overflow and xsputn report nothing written and sync fails, so the first
    // write already sets the stream's badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int sync() override { return -1; }
};

// A stream buffer that buffers and fails only on the flush, as a file on a full disk does.
class FailsOnFlush : public std::streambuf {
public:
    // The 64 KiB put area takes the text without calling overflow, so the fault surfaces only when
    // the stream is flushed and sync returns -1.
    FailsOnFlush() { setp(m_buffer, m_buffer + sizeof m_buffer); }

protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }

private:
    char m_buffer[1 << 16];
};

TEST(FaultReport, HelpAndVersionFailWhenTheirTextCannotBeWritten) {
    for (const std::string option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const CliRun good = test::runCli({option});
        EXPECT_EQ(good.exit, 0);
        EXPECT_FALSE(good.out.empty());

        FullDisk full;
        FailsOnFlush buffered;
        // Both buffers must give exit code 1 and the one message. One fails while writing and the
        // other only on the flush, so checking the writes alone would miss the second.
        for (std::streambuf* buffer : std::vector<std::streambuf*>{&full, &buffered}) {
            std::istringstream in;
            std::ostream out(buffer);
            std::ostringstream err;
            const std::vector<std::string> args = {option};
            EXPECT_EQ(runCommandLine(args, in, out, err), 1);
            EXPECT_EQ(err.str(), "gehaltor-cli: Ausgabe kann nicht geschrieben werden\n");
        }
    }
}

TEST(FaultReport, ARefusedProfileSaysWhy) {
    const TempHome home;
    // One byte over the 1 MiB limit named in the expected reason.
    writeBytes(home.path() / "gross.ein", std::string((1 << 20) + 1, ' '));
    // The length 6 keeps the NUL byte; the literal alone would end the string before it.
    writeBytes(home.path() / "binaer.ein", std::string("2500,\0", 6));
    writeBytes(home.path() / "feld.ein", "2500,1,\"drei\"\r\n");
    struct Row {
        std::string file;
        std::string reason;
    };
    // fehlt.ein is never written, so opening it fails; only the start of that reason, up to the
    // inner parenthesis, is checked.
    const Row rows[] = {
        {"fehlt.ein", "(Die Datei kann nicht geöffnet werden ("},
        {"gross.ein", "(Die Datei ist größer als 1 MiB)"},
        {"binaer.ein", "(Die Datei enthält Binärdaten)"},
        {"feld.ein", "(kein Einkommens-Profil: Feld 3 (TaxClass): Zahl erwartet, Text gefunden)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const CliRun run = test::runCli({"--profile", (home.path() / row.file).string()});
        EXPECT_EQ(run.exit, 2);
        EXPECT_NE(run.err.find(row.reason), std::string::npos) << run.err;
    }
}

TEST(FaultReport, ControlCharactersFromTheInputAreShownEscaped) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"--fo\x1b[2Jo", "--fo\\x1B[2Jo"},
        {"a\tb\r\nc", "a\\x09b\\x0D\\x0Ac"},
        {"\x7f", "\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"\xFF\xC3", "\\xFF\\xC3"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e 50 \xE2\x82\xAC",
         "Größe 50 €"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(visibleText(c.text), c.shown);
    }

    const CliRun single = test::runCli({"--gross", "1000", "--fo\x1b]0;titel\x07o"});
    EXPECT_EQ(single.exit, 2);
    EXPECT_NE(single.err.find("Unbekannte Option: --fo\\x1B]0;titel\\x07o"), std::string::npos)
        << single.err;

    // In batch mode the bad line makes the run end with 1, not the 2 of a single bad command line.
    const CliRun batch = test::runCli({"--batch"}, "--gross 1000 --x\x1b[31m\n");
    EXPECT_EQ(batch.exit, 1);
    EXPECT_NE(batch.err.find("--x\\x1B[31m"), std::string::npos) << batch.err;
    // No raw escape or bell byte may reach either stream, whether in a message or in the batch
    // output.
    for (const std::string* text : {&single.err, &batch.err, &batch.out}) {
        EXPECT_EQ(text->find('\x1b'), std::string::npos) << *text;
        EXPECT_EQ(text->find('\x07'), std::string::npos) << *text;
    }
}

} // namespace
} // namespace cli
