// What every side window gets from its base and its context: status tips in the main window's
// explanation line, the line emptied over the bare background, the tooltip switch, the
// always-on-top state suspended while a modal window is open, and the number input boxes.

#include "app_shared/ask_number.h"
#include "app_shared/side_window.h"
#include "app_shared/testing/context_fixture.h"
#include "app_shared/testing/table_row.h"
#include "app_shared/tooltip_panels.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace app {

class SideWindowTest : public QObject {
    Q_OBJECT
private slots:
    void statusTipsGoToTheExplanationLine();
    void tooltipsFollowTheSwitch();
    void modalWindowSuspendsTopmost();
    void askNumberAsksUntilNumeric();
    void askNumberWithinRefusesOutsideTheRange();
};

namespace {

// A minimal side window with one button that has a status tip and a tag, enough to exercise what
// the base class provides.
class ProbeWindow : public SideWindow {
public:
    explicit ProbeWindow(WindowContext& context) : SideWindow(context, nullptr) {
        button = new QPushButton(QStringLiteral("&Schließen"), this);
        button->setGeometry(50, 50, 80, 24);
        button->setStatusTip(QStringLiteral("Schließt das Fenster"));
        // The tag has the tooltip prefix, so the button's tooltip is the text after it.
        setTag(button, QStringLiteral("DBTTip:Fenster schließen"));
        resize(200, 120);
        // Applies the current tooltip switch at construction, so the button's tooltip is set
        // before any test looks at it.
        applyTooltipSwitch();
    }
    QPushButton* button;
};

} // namespace

void SideWindowTest::statusTipsGoToTheExplanationLine() {
    ContextFixture f;
    ProbeWindow window(f.context());
    window.show();
    const QPointF inside(2, 2);
    // An enter event with the point given in the button's, the window's and global coordinates,
    // sent straight to the button.
    QEnterEvent enter(inside, window.button->mapTo(&window, inside),
                      window.button->mapToGlobal(inside));
    QCoreApplication::sendEvent(window.button, &enter);
    QCOMPARE(f.explanation(), QStringLiteral("Schließt das Fenster"));
    // Over the bare background the line is emptied.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // (5, 5) lies outside the button placed at (50, 50) with size 80 by 24, so the move is over
    // the bare background.
    QCoreApplication::sendEvent(&window, &move);
    QCOMPARE(f.explanation(), QString());
}

void SideWindowTest::tooltipsFollowTheSwitch() {
    ContextFixture f;
    ProbeWindow window(f.context());
    QCOMPARE(window.button->toolTip(), QStringLiteral("Fenster schließen"));
    // Turning the view switch off clears the tooltip of the open window at once, without any
    // further call, and turning it on restores it.
    f.view().setTooltipsOn(false);
    QCOMPARE(window.button->toolTip(), QString());
    f.view().setTooltipsOn(true);
    QCOMPARE(window.button->toolTip(), QStringLiteral("Fenster schließen"));
}

void SideWindowTest::modalWindowSuspendsTopmost() {
    ContextFixture f;
    QList<bool> switched;
    // The switch records each call and mirrors the state into the model, so the test can see both
    // the calls and the effect.
    f.context().setTopmostSwitch([&](bool on) {
        switched << on;
        f.model().setTopmost(on);
    });
    ProbeWindow window(f.context());
    bool topmostWhileOpen = true;
    QTimer::singleShot(0, &window, [&] {
        // Reads the topmost state while the modal window is open, then accepts it so runModal
        // returns.
        topmostWhileOpen = f.model().topmost();
        window.accept();
    });
    // Not in the foreground: nothing to suspend.
    f.context().runModal(window);
    // Topmost was off for the first run, so the switch was never called.
    QVERIFY(switched.isEmpty());
    f.model().setTopmost(true);
    QTimer::singleShot(0, &window, [&] {
        topmostWhileOpen = f.model().topmost();
        window.accept();
    });
    f.context().runModal(window);
    QVERIFY(!topmostWhileOpen);
    // With topmost on, runModal switched it off for the duration and back on afterwards: exactly
    // two calls, off then on.
    QCOMPARE(switched, (QList<bool>{false, true}));
    QVERIFY(f.model().topmost());
}

void SideWindowTest::askNumberAsksUntilNumeric() {
    // Each row queues its answers in order and expects a result and a count of prompts shown.
    struct Row {
        const char* name;
        QList<std::optional<QString>> answers;
        std::optional<double> result;
        int asked;
    };
    // "12,5" uses the German decimal comma and gives 12.5; a word asks again; a blank answer or a
    // cancel ends with no number.
    const Row rows[] = {
        {"number", {QStringLiteral("12,5")}, 12.5, 1},
        {"word, then number", {QStringLiteral("viel"), QStringLiteral("7")}, 7.0, 2},
        {"empty ends", {QStringLiteral("abc"), QStringLiteral("  ")}, std::nullopt, 2},
        {"cancel ends", {std::nullopt}, std::nullopt, 1},
    };
    for (const Row& row : rows) {
        const TableRow name(QString::fromLatin1(row.name));
        ScriptedPrompts prompts;
        for (const std::optional<QString>& answer : row.answers) {
            prompts.answerInput(answer);
        }
        const std::optional<double> result =
            askNumber(prompts, {"Betrag?", "Eingabe", "0"}, common::NumberFormat::german());
        QCOMPARE(result, row.result);
        QCOMPARE(static_cast<int>(prompts.shown().size()), row.asked);
        // The title of the first prompt comes from the request passed to askNumber.
        QCOMPARE(prompts.shown().front().title, QStringLiteral("Eingabe"));
    }
}

void SideWindowTest::askNumberWithinRefusesOutsideTheRange() {
    ScriptedPrompts prompts;
    // 150 and -5 lie outside 0 to 100, so each brings a refusal before the next input; 25,5 is
    // accepted as 25.5.
    prompts.answerInput(QStringLiteral("150"));
    prompts.answerInput(QStringLiteral("-5"));
    prompts.answerInput(QStringLiteral("25,5"));
    const std::optional<double> rate = askNumberWithin(prompts, {"Steuersatz?", "Eingabe", "0"},
                                                       common::NumberFormat::german(), 0, 100);
    QCOMPARE(rate, std::optional<double>(25.5));
    // Input, refusal, input, refusal, input.
    QCOMPARE(prompts.shown().size(), std::size_t{5});
    // The second prompt shown is the first refusal, with its German title and text naming the
    // range.
    QCOMPARE(prompts.shown()[1].title, QStringLiteral("Eingabe erforderlich!"));
    QCOMPARE(prompts.shown()[1].lines.join(QString()),
             QStringLiteral("Bitte eine Zahl von 0,00 bis 100,00 eingeben!"));
}

} // namespace app

QTEST_MAIN(app::SideWindowTest)
#include "side_window_test.moc"
