// The reverse commands through scripted prompts: what each asks, says and leaves in the case.

#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "reverse/reverse_commands.h"

#include <QTest>

namespace {

using app::ContextFixture;
using app::ShownPrompt;
using engine::Money;

// Shorthand for decimal amounts, used for DM amounts as well.
Money eur(double v) {
    return Money::fromDouble(v);
}

// A fixture with the reverse commands provided, in year with a gross.
struct Fixture : ContextFixture {
    // The year is chosen and then passed to the commands together with a label, before the gross
    // is set and the reverse commands are registered. The prompts are cleared last, so each test's
    // shown list starts empty and its indices count only the boxes of the commands it runs.
    Fixture(int year, int whole, int cents = 0) {
        chooseYear(year);
        commands().setYear(engine::CalcYear::fromYear(year),
                           QStringLiteral("Direkteingabe &Netto"));
        setGross(whole, cents);
        reverse::registerCommands(commands(), context());
        prompts().clear();
    }
    void run(const char* id) { commands().run(QString::fromLatin1(id)); }
    // Queues an answer for the next input box; tests queue several, and the boxes take them in
    // order.
    void answer(const char* text) { prompts().answerInput(QString::fromUtf8(text)); }
    Money payout() const {
        // model() is only callable on a non-const fixture, hence the cast; the payout is compared
        // rounded to cents.
        return const_cast<Fixture*>(this)->model().result().Payout.roundedToCents();
    }
    // Only valid once at least one box has been shown.
    const ShownPrompt& last() { return prompts().shown().back(); }
};

class ReverseCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // The net prompt must offer the current payout as its default. The 1500 answer must then
    // become the payout to the cent and mark the case as changed.
    void grossFromNetAsksAndFinds() {
        Fixture f(2004, 2000);
        // The default uses a decimal comma, e.g. 1234.5 becomes "1234,50".
        const QString current = QString::number(f.payout().toDouble(), 'f', 2)
                                    .replace(QLatin1Char('.'), QLatin1Char(','));
        f.answer("1500");
        f.run("actDirekteingabeNetto");
        // A single box: a target that was found adds no closing message.
        QCOMPARE(f.prompts().shown().size(), std::size_t{1});
        const ShownPrompt& box = f.prompts().shown().front();
        QCOMPARE(box.kind, ShownPrompt::Kind::Input);
        QCOMPARE(box.title, QStringLiteral("Brutto für Wunschnetto"));
        QCOMPARE(box.lines.join(QString()),
                 QStringLiteral("Geben Sie bitte das Nettoeinkommen in € ein, \nzu dem Sie das "
                                "Brutto-Einkommen berechnen möchten.\n\nEs gelten die "
                                "momentanen Einstellungen!"));
        QCOMPARE(box.defaultText, current);
        QCOMPARE(f.payout(), eur(1500));
        QVERIFY(f.model().isDirty());
    }

    // A pending one-off payment blocks the net entry. Then a DM target beyond the bars shows the
    // limit message and asks again, and the cancel there leaves the profile untouched. The EUR
    // variant converts 1000 EUR into a DM payout of 1955.83.
    void grossFromNetRefusalsAndLimit() {
        Fixture f(2001, 3000);
        f.model().edit([](engine::Case& c) { c.profile().OneOffPayment = 1000; });
        f.prompts().clear();
        f.run("actDirekteingabeNetto");
        QCOMPARE(f.last().title, QStringLiteral("Abbruch"));
        QCOMPARE(f.last().lines,
                 QStringList{QStringLiteral(
                     "Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!")});
        // Resets the payment so the following parts are not refused again.
        f.model().edit([](engine::Case& c) { c.profile().OneOffPayment = 0; });

        // A DM target beyond the bars: the limit message, then the prompt again.
        const engine::IncomeProfile before = f.model().profile();
        f.prompts().clear();
        f.answer("25000");
        // The second queued answer is a cancel for the repeated prompt, which ends the command;
        // hence three boxes: prompt, limit message, prompt.
        f.prompts().answerInput(std::nullopt);
        f.run("actDirekteingabeNetto");
        QCOMPARE(f.prompts().shown().size(), std::size_t{3});
        QCOMPARE(f.prompts().shown()[1].title, QStringLiteral("Berechnung nicht möglich"));
        QCOMPARE(f.prompts().shown()[1].lines,
                 QStringList{QStringLiteral("Brutto-Einkommen liegt über 30000 DM!")});
        QCOMPARE(f.prompts().shown()[2].title, QStringLiteral("Brutto für Wunschnetto"));
        QCOMPARE(f.model().profile(), before);

        // EUR 1000 in 2001 is a DM payout of 1955,83.
        f.prompts().clear();
        f.answer("1000");
        f.run("actDirekteingabeNettoEur");
        QCOMPARE(f.prompts().shown().front().title, QStringLiteral("Brutto aus Euro-Netto"));
        QCOMPARE(f.payout(), eur(1955.83));
    }

    // The same zero target as in the engine test, through the command: transfer 40 and share 6.65
    // must end at a gross of 33.
    void targetZeroTakesTheTransfer() {
        Fixture f(2004, 2000);
        f.model().edit([](engine::Case& c) {
            c.profile().VwlTransfer = 40;
            c.profile().VlEmployerShare = 6.65f;
        });
        f.answer("0");
        f.run("actDirekteingabeNetto");
        QCOMPARE(f.model().profile().GrossMonthly, eur(33));
    }

    // The cost prompt defaults to "0,00", not to the current cost. A budget of 90000 lies beyond
    // the bars and gives the limit message between two prompts; its text is compared literally,
    // spacing included.
    void personnelCost() {
        Fixture f(2004, 2000);
        f.answer("30500");
        f.run("actPersonalkosten");
        QCOMPARE(f.prompts().shown().size(), std::size_t{1});
        QCOMPARE(f.prompts().shown().front().title, QStringLiteral("Brutto aus Personalkosten"));
        QCOMPARE(f.prompts().shown().front().defaultText, QStringLiteral("0,00"));
        QCOMPARE(f.model().result().EmployerCost.roundedToCents(), eur(30500));
        // A budget beyond the bars: the limit message and the prompt again.
        f.prompts().clear();
        f.answer("90000");
        f.run("actPersonalkosten");
        QCOMPARE(f.prompts().shown().size(), std::size_t{3});
        QCOMPARE(f.prompts().shown()[1].lines,
                 QStringList{QStringLiteral("Brutto-Einkommen liegt über 30000  €!")});
    }

    // Two cases. The unreachable target shows the message and keeps the profile as it was. The
    // second case repeats the private health cover jump from the engine test. Starting at 3487.50
    // with a target 30 above its payout, the nearest cent is the current gross, so the gross stays
    // at 3487.50. The message's second line must begin with the payout reached.
    void unreachableAndNearestSay() {
        Fixture f(2004, 2000);
        f.model().edit([](engine::Case& c) {
            c.setAutoChildBenefit(true);
            c.setChildAllowances(1);
        });
        const engine::IncomeProfile before = f.model().profile();
        f.prompts().clear();
        f.answer("100");
        f.run("actDirekteingabeNetto");
        QCOMPARE(f.last().title, QStringLiteral("Berechnung nicht möglich"));
        QCOMPARE(f.last().lines.front(),
                 QStringLiteral("Das gewünschte Netto ist mit den momentanen Einstellungen nicht "
                                "erreichbar!"));
        QCOMPARE(f.model().profile(), before);

        Fixture g(2004, 3000);
        g.model().edit([](engine::Case& c) {
            c.profile().KvRoundingScheme = 0;
            c.profile().KvVoluntaryContribution = 250;
            c.profile().KvEmployerSubsidy = 125;
        });
        g.setGross(3487, 50);
        const Money target = g.payout() + eur(30);
        g.prompts().clear();
        // The target is typed the way a user would, with a decimal comma.
        g.prompts().answerInput(
            QString::number(target.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        g.run("actDirekteingabeNetto");
        QCOMPARE(g.last().lines.front(),
                 QStringLiteral("Das gewünschte Netto ist mit den momentanen Einstellungen nicht "
                                "genau erreichbar."));
        QVERIFY(g.last().lines.at(1).startsWith(QStringLiteral("Auszahlung ")));
        QCOMPARE(g.model().profile().GrossMonthly, eur(3487.5));
    }

    // In 2001, 200 DM lies within the small limit, so the monthly gross is raised and the one-off
    // field stays 0. The model keeps the amount and the panel differences. While they show, a
    // second entry is refused and the payout stays. An answer of 0 then ends the differences.
    void smallNetOneOffShowsDifferences() {
        Fixture f(2001, 4000);
        const Money before = f.payout();
        f.answer("200");
        f.run("actNettoeinmalzahlung");
        const ShownPrompt& box = f.prompts().shown().front();
        QCOMPARE(box.title, QStringLiteral("Nettoeinmalzahlung"));
        QCOMPARE(box.defaultText, QStringLiteral("0,00"));
        QVERIFY(box.lines.join(QString()).contains(
            QStringLiteral("(bis 225 DM netto erfolgt Monatsberechnung!)")));
        QCOMPARE(f.payout(), before + eur(200));
        QVERIFY(f.model().netOneOff().has_value());
        QCOMPARE(f.model().netOneOff()->amount, eur(200));
        QCOMPARE(f.model().profile().OneOffPayment, 0.0f);
        const auto differences = f.model().netOneOff()->panelDifferences();
        QVERIFY(differences[0] > eur(200));

        // A second one while the differences show: refused, the differences stay.
        f.prompts().clear();
        f.answer("100");
        f.run("actNettoeinmalzahlung");
        QCOMPARE(f.last().lines,
                 QStringList{QStringLiteral("Bitte zuerst Nettoeinmalzahlung auf Null setzen!")});
        QVERIFY(f.model().netOneOff().has_value());
        QCOMPARE(f.payout(), before + eur(200));

        // 0 clears: the differences go with the next recalculation.
        f.answer("0");
        f.run("actNettoeinmalzahlung");
        QVERIFY(!f.model().netOneOff().has_value());
    }

    // Each of the three answers runs in a fresh fixture, so one answer's effects cannot leak into
    // the next.
    void givingUpTheNetOneOffPromptEndsTheDifferences() {
        // Cancel, an empty answer and a negative one: the mode ends and the recalculation hides
        // the differences; the gross and the changed mark stay as they were.
        const std::optional<QString> answers[] = {std::nullopt, QStringLiteral(""),
                                                  QStringLiteral("-5")};
        for (const std::optional<QString>& given : answers) {
            // A cancel has no text, so "Abbrechen" stands for it in the row label.
            app::TableRow row(given.value_or(QStringLiteral("Abbrechen")));
            Fixture f(2001, 4000);
            f.answer("200");
            f.run("actNettoeinmalzahlung");
            QVERIFY(f.model().netOneOff().has_value());
            const Money gross = f.model().profile().GrossMonthly;
            const Money payout = f.payout();
            // Clears the changed mark after the first entry, so the final check can tell whether
            // giving up set it again.
            f.model().markSaved(QStringLiteral("fall.ein"));
            f.prompts().answerInput(given);
            f.run("actNettoeinmalzahlung");
            QVERIFY(!f.model().netOneOff().has_value());
            QVERIFY(!f.model().netOneOffMode());
            QCOMPARE(f.model().profile().GrossMonthly, gross);
            QCOMPARE(f.payout(), payout);
            QVERIFY(!f.model().isDirty());
        }
    }

    // From February 2003 a net 120 takes the large path. Either the target is met and no message
    // follows, or the not-exactly-reachable message is the last box. Afterwards two separate
    // fixtures check that a negative answer changes nothing and that a mini job refuses.
    void largeNetOneOffAndRefusals() {
        Fixture f(2003, 2500);
        f.model().moveMonthBar(2);
        const Money before = f.payout();
        f.prompts().clear();
        f.answer("120");
        f.run("actNettoeinmalzahlung");
        const engine::IncomeProfile& p = f.model().profile();
        QVERIFY(p.OneOffPayment > 120.0f);
        QCOMPARE(p.OneOffMethod, 1);
        QVERIFY(p.MarchClause);
        // One box only means no closing message, i.e. the net was met.
        if (f.prompts().shown().size() == 1) {
            QCOMPARE(f.payout() - before, eur(120));
        } else {
            QCOMPARE(f.last().lines.front(),
                     QStringLiteral("Die gewünschte Nettoeinmalzahlung ist mit den momentanen "
                                    "Einstellungen nicht genau erreichbar."));
        }

        // Below 0 nothing changes, not even the changed flag.
        Fixture g(2004, 2000);
        // The changed mark is cleared first, so the check below can show that the negative answer
        // did not set it again.
        g.model().markSaved(QStringLiteral("/nowhere/case.ein"));
        const engine::IncomeProfile unchanged = g.model().profile();
        g.answer("-5");
        g.run("actNettoeinmalzahlung");
        QCOMPARE(g.model().profile(), unchanged);
        QVERIFY(!g.model().isDirty());

        // A mini job refuses the one-off payment.
        Fixture m(2004, 300);
        m.model().edit([](engine::Case& c) { c.profile().MarginalRulesApply = true; });
        const engine::IncomeProfile mini = m.model().profile();
        m.prompts().clear();
        m.answer("500");
        m.run("actNettoeinmalzahlung");
        QCOMPARE(m.last().title, QStringLiteral("Bitte beachten!"));
        QVERIFY(m.last().lines.contains(QStringLiteral("leider nicht möglich!")));
        QCOMPARE(m.model().profile(), mini);
    }

    // A gross of 45000 is accepted but lies beyond the bars, so a warning follows that the value
    // jumps back when a bar is moved. 100000 exceeds the 99999.99 maximum and gets a message. -3
    // is asked again without one, and the cancel keeps 45000. That makes four boxes, the last one
    // defaulting to the gross in effect.
    void directGrossEntries() {
        Fixture f(2004, 2000, 50);
        f.answer("45000");
        f.run("actDirekteingabeBrutto");
        const ShownPrompt& box = f.prompts().shown().front();
        QCOMPARE(box.title, QStringLiteral("Eingabe in Euro"));
        QCOMPARE(box.defaultText, QStringLiteral("2000,50"));
        QCOMPARE(box.lines.join(QString()),
                 QStringLiteral("Bitte geben Sie Ihr Brutto-Monatseinkommen\nin EUR und Cent "
                                "ein.\n(OHNE Sonderzahlungen!)\n\nBeispiel: EEEE,CC\n(maximal "
                                "99.999,99 EUR!)"));
        QCOMPARE(f.last().lines, QStringList{QStringLiteral(
                                     "Bei Betätigung des Reglers springt der eingegebene Wert "
                                     "zurück!")});
        QCOMPARE(f.model().profile().GrossMonthly, eur(45000));

        // Too high and negative are asked again; Cancel leaves the case.
        f.prompts().clear();
        f.answer("100000");
        f.answer("-3");
        f.prompts().answerInput(std::nullopt);
        f.run("actDirekteingabeBrutto");
        QCOMPARE(f.prompts().shown().size(), std::size_t{4});
        QCOMPARE(f.prompts().shown()[1].lines,
                 QStringList{QStringLiteral("Maximal ist Eingabe von 99.999,99  € möglich!!")});
        QCOMPARE(f.prompts().shown()[3].defaultText, QStringLiteral("45000,00"));
        QCOMPARE(f.model().profile().GrossMonthly, eur(45000));

        // The right button from 2002 asks nothing: the gross in effect is applied again, with
        // the warning above the bars.
        f.prompts().clear();
        // No answer is queued: this click shows only a message and asks nothing.
        f.commands().click(QStringLiteral("BruttoEinkommen"), Qt::RightButton);
        QCOMPARE(f.prompts().shown().size(), std::size_t{1});
        QCOMPARE(f.last().kind, ShownPrompt::Kind::Message);
        QCOMPARE(f.model().profile().GrossMonthly, eur(45000));

        // In a DM year the right button takes EUR.
        Fixture d(2001, 3000);
        d.answer("1000");
        d.commands().click(QStringLiteral("BruttoEinkommen"), Qt::RightButton);
        QCOMPARE(d.prompts().shown().front().title, QStringLiteral("Euro-Eingabe!!!"));
        QCOMPARE(d.prompts().shown().front().defaultText, QStringLiteral("1533,88"));
        QCOMPARE(d.model().profile().GrossMonthly, eur(1955.83));

        // The Euro display takes no entry.
        d.model().setEuroDisplayMode(true);
        d.prompts().clear();
        d.run("actDirekteingabeBrutto");
        d.commands().click(QStringLiteral("NettoE"), Qt::LeftButton);
        QVERIFY(d.prompts().shown().empty());
    }
};

} // namespace

// QTEST_MAIN supplies main() for the slots. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(ReverseCommandsTest)
#include "reverse_commands_test.moc"
