// The print dialog, the preview, the printer choice and the export over a fresh case: what
// the dialogs show, what they store in the case, and real PDF and CSV files read back.

#include "app_shared/qt_text.h"
#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "output/output_commands.h"
#include "output/report_lines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace output {

namespace {

// Runs step on the modal window the next exec() shows; closes it if the step left it open.
void onNextModal(std::function<void(QWidget*)> step) {
    // The zero-time shot runs when the event loop next turns, which is inside the exec() that
    // shows the modal window; closing a window the step left open lets exec() return so the test
    // cannot hang.
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            qWarning("no modal window is up");
            return;
        }
        step(modal);
        if (modal->isVisible()) {
            modal->close();
        }
    });
}

// Finds a child by object name and warns with the window's name when there is none; the result may
// then be null.
template <typename T = QWidget> T* child(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromUtf8(name));
    if (w == nullptr) {
        qWarning("no %s in %s", name, qPrintable(window->objectName()));
    }
    return w;
}

// A click as the keyboard gives it, so that controls on a tab behind work too.
void click(QWidget* window, const char* name) {
    child<QAbstractButton>(window, name)->click();
}

void choosePdfPrinter(app::ContextFixture& f) {
    // Picks the PDF-Datei entry in the printer choice and confirms it, so later prints write to
    // the file name answered through the prompts.
    onNextModal([](QWidget* form7) {
        auto* list = child<QComboBox>(form7, "Drucker");
        list->setCurrentIndex(list->findText(QStringLiteral("PDF-Datei")));
        click(form7, "OK");
    });
    f.commands().run(QStringLiteral("actDruckerWaehlen"));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits up to 30 seconds and returns standard output only, read as UTF-8.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word of pdftotext's bounding-box output: its page counted from 0, its top and bottom, and
// its text.
struct Box {
    int page;
    double yMin, yMax;
    QString word;
};

std::size_t messageCount(app::ContextFixture& f) {
    std::size_t n = 0;
    for (const app::ShownPrompt& shown : f.prompts().shown()) {
        // Only message prompts count, not file prompts.
        n += shown.kind == app::ShownPrompt::Kind::Message ? 1 : 0;
    }
    return n;
}

std::vector<Box> wordBoxes(const QString& pdf) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Box> boxes;
    // Starts at -1 so that the first page tag makes it page 0.
    int page = -1;
    // The pattern matches either a page tag or a word element, capturing yMin, yMax and the text;
    // each word belongs to the last page tag seen.
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" "
                       "yMax=\"([^\"]+)\">([^<]*)</word>"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
        } else {
            boxes.push_back(
                {page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
    }
    return boxes;
}

} // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogShowsTheYearsControlsAndCancelLeavesTheCase();
    void takingOverStoresTheFieldsOnceAndOnlyChangesMark();
    void reportPrintsIntoARealPdf();
    void previewShowsThePagesAndPrintsOnRequest();
    void exportCreatesAndAppendsRealFiles();
    void exportAppendGoesOnAfterAFailedBackup();
};

void PrintDialogTest::dialogShowsTheYearsControlsAndCancelLeavesTheCase() {
    struct Row {
        const char* name;
        int year;
        bool euroShown;
    };
    // The EUR checkbox shows for 1999 and is hidden for 2004.
    const Row rows[] = {{"1999 offers the EUR column", 1999, true}, {"2004 hides it", 2004, false}};
    for (const Row& row : rows) {
        const app::TableRow tableRow(QString::fromUtf8(row.name));
        app::ContextFixture f;
        registerCommands(f.commands(), f.context());
        f.chooseYear(row.year);
        // Saving before and after the edit leaves the case clean with the month caption Juni, so
        // any change the dialog stored would make it dirty.
        f.model().markSaved(QStringLiteral("/tmp/x.ein"));
        f.model().edit([](engine::Case& c) { c.profile().MonthCaption = "Juni"; });
        f.model().markSaved(QStringLiteral("/tmp/x.ein"));
        QString caption, title1, afterKind, explanation;
        bool euroShown = false;
        onNextModal([&](QWidget* druck) {
            caption = druck->windowTitle();
            title1 = child<QLineEdit>(druck, "Zeile1")->text();
            euroShown = !child<QCheckBox>(druck, "MitEuro")->isHidden();
            click(druck, "Art2");
            afterKind = child<QLineEdit>(druck, "Zeile1")->text();
            // The last line is changed before cancelling, so the checks below show that cancel
            // stores nothing.
            child<QLineEdit>(druck, "LetzteZeile")->setText(QStringLiteral("geändert"));
            explanation = child(druck, "Abbrechen")->statusTip();
            click(druck, "Abbrechen");
        });
        f.commands().run(QStringLiteral("actDrucken"));
        QCOMPARE(caption, QStringLiteral("Drucken"));
        QCOMPARE(title1, QStringLiteral("Report eines Einkommensprofils"));
        QCOMPARE(afterKind, QStringLiteral("Einkommensnachweis für Monat Juni"));
        QCOMPARE(explanation, QStringLiteral("Druck wird nicht durchgeführt!"));
        QCOMPARE(euroShown, row.euroShown);
        // After cancel the case is still clean, and its print fields keep kind 0 and an empty last
        // line.
        QVERIFY(!f.model().isDirty());
        QCOMPARE(f.model().profile().PrintOption, 0);
        QVERIFY(f.model().profile().PrintLastLine.empty());
    }
}

void PrintDialogTest::takingOverStoresTheFieldsOnceAndOnlyChangesMark() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.model().markSaved(QStringLiteral("/tmp/x.ein"));
    // Nothing changed: "Einstlg. sichern" leaves the case unchanged.
    onNextModal([](QWidget* druck) { click(druck, "Sichern"); });
    f.commands().run(QStringLiteral("actDrucken"));
    QVERIFY(!f.model().isDirty());
    QVERIFY(f.model().profile().PrintText1.empty());

    // Third kind, a second title line, the Mager style, then saving the settings: the case becomes
    // dirty and keeps kind 3 and style 1.
    onNextModal([](QWidget* druck) {
        click(druck, "Art3");
        child<QLineEdit>(druck, "Zeile2")->setText(QStringLiteral("Firma Muster"));
        click(druck, "Mager");
        click(druck, "Sichern");
    });
    f.commands().run(QStringLiteral("actDrucken"));
    QVERIFY(f.model().isDirty());
    const engine::IncomeProfile& p = f.model().profile();
    QCOMPARE(p.PrintOption, 3);
    QCOMPARE(p.PrintStyle, 1);
    // The kind's own title stays the default, not a text of the case.
    QVERIFY(p.PrintText1.empty());
    // The title comes from the kind when the report is built: Personalkosten für Monat plus the
    // month caption.
    QCOMPARE(
        app::qtText(buildReport(f.model().currentCase(), requestFor(p, PrintSettings{})).title1),
        QStringLiteral("Personalkosten für Monat ") + app::qtText(p.MonthCaption));
    QCOMPARE(app::qtText(p.PrintText2), QStringLiteral("Firma Muster"));
    // Saving the settings shows no message.
    QCOMPARE(messageCount(f), std::size_t{0});
}

void PrintDialogTest::reportPrintsIntoARealPdf() {
    // The test reads the PDF back with pdftotext and pdffonts and is skipped without them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) {
        QSKIP("poppler-utils are not installed");
    }
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    // Six comment lines, the last being Postfach 7, so the check below can see that the sixth line
    // is printed exactly once.
    f.model().editComment(QStringLiteral("Frau\nErika Muster\nHauptstraße 1\n12345 Musterstadt\n"
                                         "Deutschland\nPostfach 7"));
    choosePdfPrinter(f);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    f.prompts().answerFile(pdf);
    for (const int size : {8, 12}) {
        const app::TableRow tableRow(QStringLiteral("%1 pt").arg(size));
        // Each print asks for a file name through the prompt, so an answer is queued before each
        // run.
        f.prompts().answerFile(pdf);
        onNextModal([size](QWidget* druck) {
            click(druck, size == 12 ? "Groesse12" : "Groesse8");
            click(druck, "Drucken");
        });
        f.commands().run(QStringLiteral("actDrucken"));
        QVERIFY(QFile::exists(pdf));
        // The second print writes over the same file, so the folder holds one file.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1);

        // Every line of the page once, in order.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The expected lines come from the same report built directly, with the footer start text
        // taken from the context's settings.
        PrintSettings settings;
        ReportRequest request = requestFor(f.model().profile(), settings);
        request.settings.footerStartText = f.context().settings().start.footerStartText;
        const Report report = buildReport(f.model().currentCase(), request);
        qsizetype at = 0;
        for (const std::string& line : reportTextLines(report)) {
            const QString wanted = app::qtText(line).simplified();
            // Empty lines, lines that begin with a quote and lines containing gedruckt am are not
            // matched. For the rest only the first word is searched, each search starting just
            // after the last find, so the lines must appear in order.
            if (wanted.isEmpty() || wanted.startsWith(QLatin1Char('"')) ||
                wanted.contains(QStringLiteral("gedruckt am"))) {
                continue;
            }
            // Words of a line stand in order; pdftotext may widen the blanks between them.
            const QString first = wanted.section(QLatin1Char(' '), 0, 0);
            const qsizetype found = text.indexOf(first, at);
            QVERIFY2(found >= 0, qPrintable(wanted));
            at = found + 1;
        }
        QCOMPARE(text.count(QStringLiteral("Postfach 7")), 1);

        // No body word reaches the footer; a 12 pt body needs a second page.
        const std::vector<Box> boxes = wordBoxes(pdf);
        int pages = 0;
        // The top of the highest Steuerjahr word stands for the footer's top.
        double footerTop = 1e9;
        for (const Box& b : boxes) {
            pages = std::max(pages, b.page + 1);
            if (b.word == QStringLiteral("Steuerjahr")) {
                footerTop = std::min(footerTop, b.yMin);
            }
        }
        QVERIFY(footerTop < 1e9);
        for (const Box& b : boxes) {
            // Words within 0.5 of that top or below it count as footer; every other word must end
            // above it.
            const bool footer = b.yMin >= footerTop - 0.5;
            if (!footer) {
                QVERIFY2(b.yMax <= footerTop, qPrintable(b.word));
            }
        }
        // At 12 pt the body needs a second page; at 8 pt it fits on one.
        QCOMPARE(pages, size == 12 ? 2 : 1);
        // Both Liberation Mono and Liberation Sans must appear in the PDF's font list.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
    }
    // Neither print showed a message.
    QCOMPARE(messageCount(f), std::size_t{0});
}

void PrintDialogTest::previewShowsThePagesAndPrintsOnRequest() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    choosePdfPrinter(f);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vorschau.pdf"));
    f.prompts().answerFile(pdf);
    QString caption;
    bool page1 = false;
    // The inner step is queued before Vorschau is clicked, so it runs on the preview window that
    // the click opens.
    onNextModal([&](QWidget* druck) {
        onNextModal([&](QWidget* vorform) {
            caption = vorform->windowTitle();
            page1 = vorform->findChild<QLabel*>(QStringLiteral("Seite1")) != nullptr;
            click(vorform, "Drucken");
        });
        click(druck, "Vorschau");
    });
    f.commands().run(QStringLiteral("actDrucken"));
    QCOMPARE(caption, QStringLiteral("Druckvorschau"));
    QVERIFY(page1);
    // Drucken in the preview wrote the PDF under the answered file name.
    QVERIFY(QFile::exists(pdf));
}

void PrintDialogTest::exportCreatesAndAppendsRealFiles() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("daten.csv"));
    const auto read = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    // Create with the header line, comma separated.
    f.prompts().answerFile(csv);
    // Creating offers the field-name option; Komma and Erzeugen write the header and one record,
    // comma separated.
    bool namesShown = false;
    onNextModal([&](QWidget* dialog) {
        namesShown = !child(dialog, "Feldnamen")->isHidden();
        click(dialog, "Komma");
        click(dialog, "Erzeugen");
    });
    f.commands().run(QStringLiteral("actExport"));
    QVERIFY(namesShown);
    const QByteArray created = read(csv);
    // Splitting at line feeds gives three parts: the header, the record and the empty rest after
    // the final break.
    const QList<QByteArray> lines = created.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("\"ID\",\"MONAT\",\"DATUM\""));
    QVERIFY(lines[1].contains(",\"3000,00\","));
    QCOMPARE(messageCount(f), std::size_t{0});

    // Append: no header, the old bytes as backup, and the separator stays chosen.
    f.prompts().answerFile(csv);
    bool appendShown = false;
    onNextModal([&](QWidget* dialog) {
        // Komma is still checked from the first export, so the separator choice is kept between
        // exports.
        QVERIFY(child<QRadioButton>(dialog, "Komma")->isChecked());
        click(dialog, "Anhaengen");
        // Choosing append shows the append-with-backup button and hides the field-name option.
        appendShown = !child(dialog, "AnhaengenMitSicherung")->isHidden() &&
                      child(dialog, "Feldnamen")->isHidden();
        click(dialog, "AnhaengenMitSicherung");
    });
    f.commands().run(QStringLiteral("actExport"));
    QVERIFY(appendShown);
    // Only the append takes an existing file as chosen; a new file gets the extension.
    QList<bool> existingAsChosen;
    for (const app::ShownPrompt& shown : f.prompts().shown()) {
        if (shown.kind == app::ShownPrompt::Kind::SaveFile) {
            existingAsChosen << shown.existingAsChosen;
        }
    }
    // Of the two file prompts shown, only the second, for appending, takes an existing file as
    // chosen.
    QCOMPARE(existingAsChosen, (QList<bool>{false, true}));
    QCOMPARE(read(dir.filePath(QStringLiteral("daten.BAK"))), created);
    // The file now holds the created bytes plus the same record line again, lines[1] keeping its
    // carriage return.
    QCOMPARE(read(csv), created + lines[1] + '\n');

    // A folder at the target: one message, nothing written.
    const QString folder = dir.filePath(QStringLiteral("ordner.csv"));
    QDir().mkdir(folder);
    f.prompts().answerFile(folder);
    onNextModal([](QWidget* dialog) {
        click(dialog, "Anhaengen");
        click(dialog, "AnhaengenMitSicherung");
    });
    // Clearing the shown prompts makes the count and back() below refer to this export alone.
    f.prompts().clear();
    f.commands().run(QStringLiteral("actExport"));
    QCOMPARE(messageCount(f), std::size_t{1});
    QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Fehler"));
    QCOMPARE(f.prompts().shown().back().lines.value(0),
             QStringLiteral("Export war nicht erfolgreich!"));
    // The failure leaves no backup beside the folder.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ordner.BAK"))));
}

// The backup cannot be made (a folder has its name), the file itself can be written: the failed
// step is told, and the record is appended without a backup.
void PrintDialogTest::exportAppendGoesOnAfterAFailedBackup() {
    app::ContextFixture f;
    registerCommands(f.commands(), f.context());
    f.setGross(3000, 0);
    QTemporaryDir dir;
    // A name without an extension, so its backup name is daBAK, all but the last three characters
    // plus BAK, and a folder is put at that name.
    const QString file = dir.filePath(QStringLiteral("daten"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("1;\"Mai\"\r\n");
    old.close();
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("daBAK"))));
    f.prompts().answerFile(file);
    onNextModal([](QWidget* dialog) {
        click(dialog, "Anhaengen");
        click(dialog, "AnhaengenMitSicherung");
    });
    f.commands().run(QStringLiteral("actExport"));
    QCOMPARE(messageCount(f), std::size_t{1});
    const app::ShownPrompt& told = f.prompts().shown().back();
    QCOMPARE(told.title, QStringLiteral("Fehler"));
    // The failure is shown with the Stop icon, and its second line says the record went in without
    // a backup.
    QCOMPARE(told.icon, common::MessageIcon::Stop);
    QCOMPARE(told.lines.value(0), QStringLiteral("Export war nicht erfolgreich!"));
    QVERIFY2(told.lines.value(1).contains(QStringLiteral("ohne Sicherheitskopie")),
             qPrintable(told.lines.value(1)));
    QFile appended(file);
    QVERIFY(appended.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = appended.readAll().split('\n');
    // Three parts: the old line, the new record and the empty rest after the final break.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QByteArray("1;\"Mai\"\r"));
    QVERIFY(lines[1].contains(";\"3000,00\";"));
}

} // namespace output

// QTEST_MAIN creates the QApplication the dialogs need and runs each private slot as a test.
QTEST_MAIN(output::PrintDialogTest)
#include "print_dialog_test.moc"
