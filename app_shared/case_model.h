#pragma once
// CaseModel: owns the current case (engine::Case with its last result) and the main window's
// state, and announces every recalculation once. Windows change the case only through it.

#include "engine/case.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

inline constexpr std::string_view kNewFileName = "Neue Datei";

// A small net one-off payment shown as monthly differences in the one-off panels: the net
// amount and the case before and after the gross rose. It lasts until the next recalculation.
struct NetOneOffShown {
    engine::Money amount;
    engine::Money grossBefore;
    engine::Money grossAfter;
    engine::CalcResult before;
    engine::CalcResult after;

    // What the one-off panels 0–7 show: gross, wage tax, Soli, church tax, KV, RV, AV, PV.
    std::array<engine::Money, 8> panelDifferences() const {
        const engine::CalcResult& a = after;
        const engine::CalcResult& b = before;
        return {grossAfter - grossBefore,      a.WageTaxMonthly - b.WageTaxMonthly,
                a.SoliMonthly - b.SoliMonthly, a.ChurchTaxMonthly - b.ChurchTaxMonthly,
                a.KvEmployee - b.KvEmployee,   a.RvEmployee - b.RvEmployee,
                a.AvEmployee - b.AvEmployee,   a.PvEmployee - b.PvEmployee};
    }
};

class CaseModel : public QObject {
    Q_OBJECT
public:
    explicit CaseModel(const engine::StartValues& start, int month, QObject* parent = nullptr);

    const engine::Case& currentCase() const { return m_case; }
    const engine::IncomeProfile& profile() const { return m_case.profile(); }
    const engine::CalcResult& result() const { return m_case.result(); }
    engine::CalcYear year() const { return m_case.profile().Year; }
    engine::Money directGrossInput() const { return m_case.profile().DirectGrossInput; }
    bool isDirty() const { return m_dirty; }

    // Applies change to the case, recalculates once, marks the case as changed and signals
    // recalculated() once. Every input counts, tax class, children and year included: a case
    // changed only there must still be offered for saving when the program closes.
    template <typename Change> void edit(Change&& change) {
        std::forward<Change>(change)(m_case);
        m_case.update();
        finishEdit();
    }

    // The inputs of the main window, named by the user's action.
    void moveGrossBars(int whole, int cents);
    engine::Notice selectYear(engine::CalcYear year, bool convertCurrency);
    void moveMonthBar(int month);
    void chooseTaxClass(int taxClass);
    void chooseChildAllowances(float allowances);
    void chooseTable(bool special, bool freeOfSocialInsurance);
    void moveHealthSlider(int tenthsOfPercent);
    void enterTaxCardAllowance(double monthly);
    // Texts: the field takes the text, no recalculation. A double quote in the comment becomes an
    // apostrophe, because the profile file stores texts in double quotes.
    void editCaseId(const QString& text);
    void editComment(const QString& text);
    void editMonthCaption(const QString& text);

    // A search's case (gross or one-off payment found) takes the place of the current case in
    // one step, as one change.
    void applySearched(const engine::Case& searched);
    // The same for a small net one-off payment, whose differences stay shown until the next
    // recalculation.
    void applyNetOneOff(const engine::Case& searched, const NetOneOffShown& shown);
    const std::optional<NetOneOffShown>& netOneOff() const { return m_netOneOff; }
    // NetOneOffMode: on while a net one-off payment is being entered and while the breakdown
    // works with the differences shown; a search for a payout is refused while it is on and
    // differences are shown. Every change of the case switches it off.
    bool netOneOffMode() const { return m_netOneOffMode; }
    void setNetOneOffMode(bool on) { m_netOneOffMode = on; }
    // The net one-off prompt given up: the mode ends and the case is recalculated once, which
    // hides shown differences; the case is as changed as it was.
    void endNetOneOff();

    // New: a fresh case with the start values, not changed, employee view.
    void reset(const engine::StartValues& start, int month);
    // Open: loaded — the case read from path, or a new one after a file no layout fits — takes
    // the place of the current case in one step, bound to path, not changed, employee view. An
    // empty path binds no file: the case is named as a new one.
    void load(engine::Case loaded, const QString& path);
    // Save: the case is bound to path and no longer changed.
    void markSaved(const QString& path);

    // Window state.
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    bool euroDisplayMode() const { return m_euroDisplayMode; }
    void setEuroDisplayMode(bool on);
    bool employerView() const { return m_employerView; }
    void setEmployerView(bool on);
    bool topmost() const { return m_topmost; }
    void setTopmost(bool on);

signals:
    void recalculated();
    void dirtyChanged(bool dirty);
    // File name, Euro display, employer view or topmost changed.
    void windowStateChanged();

private:
    void finishEdit();
    void setDirty(bool dirty);

    engine::Case m_case;
    std::optional<NetOneOffShown> m_netOneOff;
    bool m_netOneOffMode = false;
    bool m_dirty = false;
    QString m_fileName;
    QString m_filePath;
    bool m_euroDisplayMode = false;
    bool m_employerView = false;
    bool m_topmost = false;
};

} // namespace app
