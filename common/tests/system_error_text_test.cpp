// The system's error numbers in German, as they appear inside the messages of failed file steps.

#include "common/atomic_write.h"
#include "common/system_error_text.h"

#include "common/tests/test_home.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace common {
namespace {

// Table-driven: each row pairs an errno value with the exact text systemErrorText must return.
// Some phrases are shared by several numbers (EACCES and EPERM, EBUSY and ETXTBSY, EMFILE and
// ENFILE). The last four rows check numbers that have no phrase, among them 0, a negative and
// EHWPOISON. Each must come back as "Systemfehler " followed by the number in decimal.
TEST(SystemErrorText, EveryNumberAFileStepMeetsIsGerman) {
    struct Row {
        int error;
        std::string text;
    };
    const Row rows[] = {
        {ELOOP, "zu viele verkettete symbolische Verknüpfungen"},
        {ENAMETOOLONG, "Name zu lang"},
        {EROFS, "Datenträger ist schreibgeschützt"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "Speicherkontingent des Benutzers erschöpft"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
        {EISDIR, "ist ein Ordner"},
        {EEXIST, "Datei oder Ordner ist schon vorhanden"},
        {EBUSY, "Datei wird gerade benutzt"},
        {ETXTBSY, "Datei wird gerade benutzt"},
        {EMFILE, "zu viele offene Dateien"},
        {ENFILE, "zu viele offene Dateien"},
        {EIO, "Ein-/Ausgabefehler"},
        {EXDEV, "Verschieben auf einen anderen Datenträger nicht möglich"},
        {EINVAL, "ungültiger Wert"},
        {EFBIG, "Datei zu groß"},
        {ENOTEMPTY, "Ordner ist nicht leer"},
        {ENOLCK, "keine Sperre verfügbar"},
        {ESTALE, "Verbindung zur Netzwerkdatei verloren"},
        {0, "Systemfehler 0"},
        {EHWPOISON, "Systemfehler " + std::to_string(EHWPOISON)},
        {4095, "Systemfehler 4095"},
        {-1, "Systemfehler -1"},
    };
    for (const Row& row : rows) {
        // All rows share one EXPECT, so the trace puts the failing number into the report.
        SCOPED_TRACE(row.error);
        EXPECT_EQ(systemErrorText(row.error), row.text);
    }
}

// No number falls back to the system's English text.
TEST(SystemErrorText, NoNumberShowsTheSystemsOwnText) {
    // Every number from 0 to 255 must give a non-empty text that differs from the standard
    // library's generic_category message for that number. So none of them may pass the library's
    // own message through.
    for (int error = 0; error < 256; ++error) {
        SCOPED_TRACE(error);
        const std::string text = systemErrorText(error);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, std::generic_category().message(error));
    }
}

// The case that showed English inside a German message: a save through a circle of links.
TEST(SystemErrorText, ASaveThroughACircleOfLinksSaysWhyInGerman) {
    test::TempHome home;
    const std::filesystem::path a = home.path() / "a.ein";
    const std::filesystem::path b = home.path() / "b.ein";
    // a and b now point at each other, so resolving either one loops and the save fails with
    // ELOOP. The message must then contain the German text from the ELOOP row. TempHome removes
    // both links afterwards.
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink(a, b);
    const Status saved = writeFileAtomically(a, "x");
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("zu viele verkettete symbolische Verknüpfungen"),
              std::string::npos)
        << saved.message();
}

} // namespace
} // namespace common
