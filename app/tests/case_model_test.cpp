// CaseModel: one signal and one run of the calculation per action, the inputs that mark the case
// changed, and the window state.

#include "app_shared/case_model.h"

#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <functional>

namespace app {

// Qt Test runs each private slot as a separate test case, in the order they are declared, and a
// failing check ends only the slot it is in.
class CaseModelTest : public QObject {
    Q_OBJECT
private slots:
    void everyInputSignalsOnceAndMarksTheCaseChanged();
    void newCaseForgetsChangesAndEmployerView();
    void savedCaseIsBoundToItsFile();
    void openedCaseReplacesTheCaseInOneStep();
    void everyActionRunsTheCalculationOnce();
    void aNewOrOpenedCaseRunsOnce();
};

void CaseModelTest::everyInputSignalsOnceAndMarksTheCaseChanged() {
    struct Row {
        const char* input;
        std::function<void(CaseModel&)> apply;
        int recalculations;
        bool dirty;
    };
    // Each row names an input, how many times it should emit recalculated, and whether it marks
    // the case changed. The ID, comment and month caption rows change the case without
    // calculating, so they expect no signal but still expect isDirty.
    const Row rows[] = {
        {"gross bars", [](CaseModel& m) { m.moveGrossBars(1500, 50); }, 1, true},
        {"month bar", [](CaseModel& m) { m.moveMonthBar(3); }, 1, true},
        {"health slider", [](CaseModel& m) { m.moveHealthSlider(142); }, 1, true},
        {"table option", [](CaseModel& m) { m.chooseTable(true, false); }, 1, true},
        {"tax-card allowance", [](CaseModel& m) { m.enterTaxCardAllowance(50); }, 1, true},
        {"ID", [](CaseModel& m) { m.editCaseId(QStringLiteral("7")); }, 0, true},
        {"comment", [](CaseModel& m) { m.editComment(QStringLiteral("x")); }, 0, true},
        {"month caption", [](CaseModel& m) { m.editMonthCaption(QStringLiteral("Mai")); }, 0, true},
        {"tax class", [](CaseModel& m) { m.chooseTaxClass(3); }, 1, true},
        {"children", [](CaseModel& m) { m.chooseChildAllowances(1.5f); }, 1, true},
        {"year", [](CaseModel& m) { m.selectYear(engine::CalcYear::fromYear(1999), true); }, 1,
         true},
    };
    for (const Row& row : rows) {
        // Each row builds its own model so that no row inherits the changed state or signals of an
        // earlier one.
        CaseModel model(engine::StartValues{}, 6);
        QSignalSpy recalculated(&model, &CaseModel::recalculated);
        row.apply(model);
        // QVERIFY2 reports the row's input name on failure, so a broken row can be told apart.
        QVERIFY2(recalculated.size() == row.recalculations, row.input);
        QVERIFY2(model.isDirty() == row.dirty, row.input);
    }
    CaseModel model(engine::StartValues{}, 6);
    model.moveHealthSlider(142);
    // The slider works in tenths of a percent, so position 142 becomes the rate 14.2.
    QCOMPARE(model.profile().KvRate, 14.2f);
    model.editComment(QStringLiteral("sagt \"ja\""));
    // Double quotes in the comment are stored as single quotes, so the text sagt "ja" is kept as
    // sagt 'ja'.
    QCOMPARE(model.profile().Comment, std::string("sagt 'ja'"));
}

void CaseModelTest::newCaseForgetsChangesAndEmployerView() {
    CaseModel model(engine::StartValues{}, 6);
    model.moveGrossBars(3000, 0);
    model.setEmployerView(true);
    // The spy starts after the changes so it counts only what reset emits. One dirtyChanged signal
    // means the single step from changed back to unchanged.
    QSignalSpy dirty(&model, &CaseModel::dirtyChanged);
    // A reset to month 2 clears the gross, turns the employer view off and names the case "Neue
    // Datei", all checked below.
    model.reset(engine::StartValues{}, 2);
    QVERIFY(!model.isDirty());
    QCOMPARE(dirty.size(), 1);
    QVERIFY(!model.employerView());
    QCOMPARE(model.fileName(), QStringLiteral("Neue Datei"));
    QCOMPARE(model.profile().GrossMonthly, engine::Money());
    QCOMPARE(model.profile().Month, 2);
}

void CaseModelTest::savedCaseIsBoundToItsFile() {
    CaseModel model(engine::StartValues{}, 6);
    model.moveGrossBars(3000, 0);
    QSignalSpy state(&model, &CaseModel::windowStateChanged);
    // markSaved binds the path. The file name is its last part, and windowStateChanged is emitted
    // once for the title and dirty flag together.
    model.markSaved(QStringLiteral("/daten/Muster.ein"));
    QCOMPARE(model.fileName(), QStringLiteral("Muster.ein"));
    QCOMPARE(model.filePath(), QStringLiteral("/daten/Muster.ein"));
    QVERIFY(!model.isDirty());
    QCOMPARE(state.size(), 1);
}

void CaseModelTest::openedCaseReplacesTheCaseInOneStep() {
    CaseModel model(engine::StartValues{}, 6);
    model.moveGrossBars(3000, 0);
    model.setEmployerView(true);
    engine::Case opened(engine::StartValues{}, 3);
    opened.setGross(engine::Money::whole(1234));
    QSignalSpy recalculated(&model, &CaseModel::recalculated);
    // Replacing the whole case emits recalculated once, not once per field, and also turns the
    // employer view off.
    model.load(opened, QStringLiteral("/daten/Gelesen.ein"));
    QCOMPARE(recalculated.size(), 1);
    QCOMPARE(model.profile().GrossMonthly, engine::Money::whole(1234));
    QCOMPARE(model.profile().Month, 3);
    QCOMPARE(model.fileName(), QStringLiteral("Gelesen.ein"));
    QCOMPARE(model.filePath(), QStringLiteral("/daten/Gelesen.ein"));
    QVERIFY(!model.isDirty());
    QVERIFY(!model.employerView());
}

// The windows redraw from the result and the profile when the model signals, as the main window
// and the side windows do.
void readAsTheWindowsDo(CaseModel& model) {
    // A reader that fetches the result and profile on every signal, the way the windows do. The
    // counts below then prove that reading does not start a second calculation.
    QObject::connect(&model, &CaseModel::recalculated, &model, [&model] {
        model.result();
        model.profile();
    });
}

void CaseModelTest::everyActionRunsTheCalculationOnce() {
    struct Row {
        const char* action;
        std::function<void(CaseModel&)> apply;
    };
    const Row rows[] = {
        {"gross bar step", [](CaseModel& m) { m.moveGrossBars(1501, 0); }},
        {"year", [](CaseModel& m) { m.selectYear(engine::CalcYear::fromYear(1999), true); }},
        {"month bar", [](CaseModel& m) { m.moveMonthBar(9); }},
        {"tax class", [](CaseModel& m) { m.chooseTaxClass(1); }},
        {"children", [](CaseModel& m) { m.chooseChildAllowances(2); }},
        {"health slider", [](CaseModel& m) { m.moveHealthSlider(149); }},
        {"table option", [](CaseModel& m) { m.chooseTable(true, false); }},
        {"settings dialog closed",
         [](CaseModel& m) {
             // Several changes are made on a copy and handed over in a single edit call, which
             // must still add exactly one calculation.
             engine::Case edited = m.currentCase();
             edited.setChurchLiable(true, 8);
             edited.setKnappschaft(true);
             edited.profile().NetAdjustment1 = -30;
             edited.setMonth(4);
             edited.setHealthRate(14.2f);
             m.edit([&edited](engine::Case& c) { c = edited; });
         }},
        {"search applied",
         [](CaseModel& m) {
             engine::Case searched = m.currentCase();
             searched.setGross(engine::Money::whole(2750));
             m.applySearched(searched);
         }},
    };
    for (const Row& row : rows) {
        CaseModel model(engine::StartValues{}, 6);
        readAsTheWindowsDo(model);
        // The case is calculated once before the count is taken, so the count measures only the
        // row's action.
        model.moveGrossBars(1500, 0);
        const std::int64_t before = model.currentCase().recalculations();
        row.apply(model);
        QVERIFY2(model.currentCase().recalculations() == before + 1, row.action);
        // isCurrent confirms that the result matches the inputs after the action.
        QVERIFY2(model.currentCase().isCurrent(), row.action);
    }
}

void CaseModelTest::aNewOrOpenedCaseRunsOnce() {
    CaseModel model(engine::StartValues{}, 6);
    readAsTheWindowsDo(model);
    model.moveGrossBars(1500, 0);
    model.reset(engine::StartValues{}, 2);
    // Reset counts from zero again: the earlier bar move does not carry over, and the new case
    // stands at one calculation.
    QCOMPARE(model.currentCase().recalculations(), std::int64_t{1});

    // A file that no layout fits opens as a new case, calculated once.
    model.load(engine::Case(engine::StartValues{}, 4), QString());
    QCOMPARE(model.currentCase().recalculations(), std::int64_t{1});

    // A read file comes calculated: taking it runs nothing more.
    engine::Case opened(engine::StartValues{}, 3);
    opened.setGross(engine::Money::whole(1234));
    // The opened case is calculated here, before load, so its count is already one. load must keep
    // that count rather than add to it.
    opened.recalculate();
    model.load(opened, QStringLiteral("/daten/Gelesen.ein"));
    QCOMPARE(model.currentCase().recalculations(), std::int64_t{1});
}

} // namespace app

// QTEST_MAIN supplies main(), which creates the application object and runs every slot of
// CaseModelTest.
QTEST_MAIN(app::CaseModelTest)
#include "case_model_test.moc"
