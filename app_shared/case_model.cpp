/*
 * Holds the engine::Case of the window together with its file name and path, a dirty flag, the
 * shown differences of a net one-off payment, and the Euro, employer-view and topmost flags.
 * Listeners learn of changes through recalculated, dirtyChanged and windowStateChanged. Input
 * changes reach the case as lambdas passed to edit. reset and load replace the whole case and
 * clear the dirty flag. markSaved changes only the file identity. The text fields change the
 * profile without a recalculation.
 */
#include "app_shared/case_model.h"

#include "app_shared/qt_text.h"

namespace app {

CaseModel::CaseModel(const engine::StartValues& start, int month, QObject* parent)
    : QObject(parent), m_case(start, month), m_fileName(qtText(kNewFileName)) {}

void CaseModel::finishEdit() {
    // Any recalculation ends the differences of a net one-off payment, and its mode.
    m_netOneOff.reset();
    m_netOneOffMode = false;
    // The dirty flag is set before recalculated, so listeners already see it.
    setDirty(true);
    emit recalculated();
}

void CaseModel::setDirty(bool dirty) {
    // dirtyChanged fires only on a real change, so a run of edits emits it once.
    if (m_dirty != dirty) {
        m_dirty = dirty;
        emit dirtyChanged(dirty);
    }
}

void CaseModel::applySearched(const engine::Case& searched) {
    m_case = searched;
    m_case.update();
    finishEdit();
}

// Unlike applySearched, this keeps the differences just found instead of calling finishEdit, which
// would clear them.
void CaseModel::applyNetOneOff(const engine::Case& searched, const NetOneOffShown& shown) {
    m_case = searched;
    m_case.update();
    m_netOneOff = shown;
    // The search that raised the gross has ended.
    m_netOneOffMode = false;
    setDirty(true);
    emit recalculated();
}

void CaseModel::endNetOneOff() {
    m_netOneOffMode = false;
    // With no differences shown, nothing is recalculated or signalled, though the mode is still
    // cleared.
    if (!m_netOneOff) {
        return;
    }
    m_netOneOff.reset();
    m_case.recalculate();
    emit recalculated();
}

void CaseModel::moveGrossBars(int whole, int cents) {
    // Moving either bar ends a directly entered gross above the bars' range: the case takes
    // the bar position.
    edit([&](engine::Case& c) { c.setGrossFromBars(whole, cents); });
}

engine::Notice CaseModel::selectYear(engine::CalcYear year, bool convertCurrency) {
    engine::Notice notice = engine::Notice::None;
    edit([&](engine::Case& c) { notice = c.selectYear(year, convertCurrency); });
    return notice;
}

void CaseModel::moveMonthBar(int month) {
    edit([&](engine::Case& c) { c.setMonth(month); });
}

void CaseModel::chooseTaxClass(int taxClass) {
    edit([&](engine::Case& c) { c.setTaxClass(taxClass); });
}

void CaseModel::chooseChildAllowances(float allowances) {
    edit([&](engine::Case& c) { c.setChildAllowances(allowances); });
}

void CaseModel::chooseTable(bool special, bool freeOfSocialInsurance) {
    edit([&](engine::Case& c) { c.chooseTable(special, freeOfSocialInsurance); });
}

void CaseModel::moveHealthSlider(int tenthsOfPercent) {
    // The slider counts tenths: 143 sets a rate of 14.3.
    edit([&](engine::Case& c) { c.setHealthRate(static_cast<float>(tenthsOfPercent) / 10.0f); });
}

void CaseModel::enterTaxCardAllowance(double monthly) {
    edit([&](engine::Case& c) { c.setTaxCardAllowanceMonthly(monthly); });
}

// Text fields only mark the case dirty; there is no recalculation and no signal besides
// dirtyChanged.
void CaseModel::editCaseId(const QString& text) {
    m_case.profile().CaseId = stdText(text);
    setDirty(true);
}

void CaseModel::editComment(const QString& text) {
    QString stored = text;
    // Double quotes are stored as single quotes: He said "x" becomes He said 'x'.
    stored.replace(QLatin1Char('"'), QLatin1Char('\''));
    m_case.profile().Comment = stdText(stored);
    setDirty(true);
}

void CaseModel::editMonthCaption(const QString& text) {
    m_case.profile().MonthCaption = stdText(text);
    setDirty(true);
}

void CaseModel::reset(const engine::StartValues& start, int month) {
    m_case = engine::Case(start, month);
    m_case.update();
    m_netOneOff.reset();
    m_netOneOffMode = false;
    m_fileName = qtText(kNewFileName);
    m_filePath.clear();
    // reset and load drop the employer view but keep the Euro display mode and topmost.
    m_employerView = false;
    setDirty(false);
    emit windowStateChanged();
    emit recalculated();
}

void CaseModel::load(engine::Case loaded, const QString& path) {
    m_case = std::move(loaded);
    m_case.update();
    m_netOneOff.reset();
    m_netOneOffMode = false;
    m_filePath = path;
    // The name is the part after the last '/': "/tmp/a/X.EIN" gives "X.EIN". An empty path gives
    // the new-file name.
    m_fileName = path.isEmpty() ? qtText(kNewFileName) : path.section(QLatin1Char('/'), -1);
    m_employerView = false;
    setDirty(false);
    emit windowStateChanged();
    emit recalculated();
}

// Saving changes neither the case nor its numbers, so only windowStateChanged is emitted.
void CaseModel::markSaved(const QString& path) {
    m_filePath = path;
    m_fileName = path.section(QLatin1Char('/'), -1);
    setDirty(false);
    emit windowStateChanged();
}

void CaseModel::setEuroDisplayMode(bool on) {
    // This setter and the two below it emit only when the flag actually changes.
    if (m_euroDisplayMode != on) {
        m_euroDisplayMode = on;
        emit windowStateChanged();
    }
}

void CaseModel::setEmployerView(bool on) {
    if (m_employerView != on) {
        m_employerView = on;
        emit windowStateChanged();
    }
}

void CaseModel::setTopmost(bool on) {
    if (m_topmost != on) {
        m_topmost = on;
        emit windowStateChanged();
    }
}

} // namespace app
