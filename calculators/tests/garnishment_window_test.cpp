// The garnishment table as the settings dialog's tool on its working copy: the garnishable
// amount of the case's net income, the refusal above it, and what closing does to adjustment 1.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "calculators/calculators_commands.h"
#include "calculators/tests/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using app::ContextFixture;
using calculators::testing::onNextWindow;

class GarnishmentWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row builds a fresh fixture with gross 2500, puts the row's adjustment 1 into a working
    // copy, opens the garnishment tool on that copy, and lets the entry, the dependants buttons
    // and "Schliessen" decide what adjustment 1 becomes.
    void closingSettlesNetAdjustmentOne() {
        struct Row {
            const char* name;
            const char* label; // adjustment 1 before
            float amount;
            QString entry; // empty: "&Wert eintragen"
            bool tooHigh;
            const char* labelAfter;
            float amountAfter;
        };
        // Net income 1545,51 in 2004: 427,00 garnishable without dependants, 26,00 with two.
        const Row rows[] = {
            {"the garnishable amount entered", "", 0, QString(), false, "Pfändung:", -427},
            {"99 accepted", "", 0, QStringLiteral("99"), false, "Pfändung:", -99},
            {"427,01 refused", "", 0, QStringLiteral("427,01"), true, "", 0},
            {"0 keeps an advance", "Vorschuss:", -200, QStringLiteral("0"), false,
             "Vorschuss:", -200},
            {"0 resets a garnishment", "Pfändung:", -50, QStringLiteral("0"), false,
             "Netto-Be-/Abzug 1:", 0},
        };
        for (const Row& r : rows) {
            app::TableRow row(QString::fromLatin1(r.name));
            ContextFixture f;
            f.setGross(2500, 0);
            calculators::registerCommands(f.commands(), f.context());
            engine::Case copy = f.model().currentCase();
            copy.profile().NetAdjustmentLabel1 = r.label;
            copy.profile().NetAdjustment1 = r.amount;
            copy.recalculate();
            bool stayedOpen = false;
            onNextWindow([&](QWidget& w) {
                // The expected net is 1545,51 in every row, including those with -200 or -50 in
                // adjustment 1.
                QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Nettoeinkommen"))->text(),
                         QStringLiteral("1545,51"));
                auto* entry = w.findChild<QLineEdit*>(QStringLiteral("Pfaendung"));
                // The entry starts at the existing garnishment only when adjustment 1 is labelled
                // "Pfändung:" and non-zero; an advance or an empty adjustment starts it at 0,00.
                QCOMPARE(entry->text(),
                         r.amount != 0 && QString::fromUtf8(r.label) == QStringLiteral("Pfändung:")
                             ? QStringLiteral("50,00")
                             : QStringLiteral("0,00"));
                // Switching to two dependants and back shows that the garnishable label follows
                // the buttons; the entries are then judged against 427,00.
                w.findChild<QRadioButton*>(QStringLiteral("Personen2"))->click();
                QCOMPARE(w.findChild<QLabel*>(QStringLiteral("PfaendbarerBetrag"))->text(),
                         QStringLiteral("26,00"));
                w.findChild<QRadioButton*>(QStringLiteral("Personen0"))->click();
                QCOMPARE(w.findChild<QLabel*>(QStringLiteral("PfaendbarerBetrag"))->text(),
                         QStringLiteral("427,00"));
                if (r.entry.isEmpty()) {
                    w.findChild<QPushButton*>(QStringLiteral("WertEintragen"))->click();
                } else {
                    entry->setText(r.entry);
                }
                w.findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
                // Read inside the action, right after closing, since the window's visibility is
                // what tells a refused close from an accepted one.
                stayedOpen = w.isVisible();
            });
            // Kept to prove that a refused close leaves the label untouched.
            const engine::IncomeProfile before = copy.profile();
            (*f.context().caseTool(QString::fromLatin1(app::kToolGarnishment)))(copy, 0);
            QCOMPARE(stayedOpen, r.tooHigh);
            // A refusal keeps the window open with "Korrektur!", and the row's after-values are
            // not checked.
            if (r.tooHigh) {
                QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Korrektur!"));
                QCOMPARE(f.prompts().shown().back().lines,
                         QStringList{QStringLiteral("Pfändung zu hoch!")});
                QCOMPARE(copy.profile().NetAdjustmentLabel1, before.NetAdjustmentLabel1);
                continue;
            }
            QCOMPARE(copy.profile().NetAdjustmentLabel1, std::string(r.labelAfter));
            QCOMPARE(copy.profile().NetAdjustment1, r.amountAfter);
        }
    }

    // "1,2,3" is not a number: closing is refused with "Eingabe erforderlich!", the window stays
    // open, and adjustment 1 of the copy stays 0.
    void aNonNumberKeepsTheWindowOpenWithAMessage() {
        ContextFixture f;
        calculators::registerCommands(f.commands(), f.context());
        engine::Case copy = f.model().currentCase();
        onNextWindow([&](QWidget& w) {
            w.findChild<QLineEdit*>(QStringLiteral("Pfaendung"))->setText(QStringLiteral("1,2,3"));
            w.findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();
            QVERIFY(w.isVisible());
            QCOMPARE(f.prompts().shown().back().title, QStringLiteral("Eingabe erforderlich!"));
        });
        (*f.context().caseTool(QString::fromLatin1(app::kToolGarnishment)))(copy, 0);
        QCOMPARE(copy.profile().NetAdjustment1, 0.0f);
    }
};

} // namespace

QTEST_MAIN(GarnishmentWindowTest)
#include "garnishment_window_test.moc"
