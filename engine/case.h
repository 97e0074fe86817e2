#pragma once
// engine::Case: the current calculation case as a value — profile, current year values and the
// last result — with every operation a control of the calculator triggers that needs no widget.
// Operations change the case without running the calculation; reading the result runs it once.

#include "engine/calc_result.h"
#include "engine/income_profile.h"
#include "engine/run_cache.h"
#include "engine/start_values.h"
#include "engine/year_parameters.h"

#include <cstdint>
#include <optional>

namespace engine {

// The four contribution branches that can be switched off one by one.
enum class Branch { Kv, Pv, Rv, Av };

// What an operation wants the user to be told; the caller words and shows it.
enum class Notice {
    None,
    Preview2005,          // the 2005 notice ("Bitte beachten!")
    ConversionRefused,    // the DM gross would exceed 30000.99
    OneOffRefused,        // a one-off payment for a marginal job or in the sliding zone
    ChildAllowanceTaxNote // the wage tax now shows the base tax with child allowances
};

// Marginal-employment choices of the options window.
struct MarginalOptions {
    bool rulesApply = false;
    bool slidingZoneOn = false;
    bool rvTopUp = false;
    int svVariant = 0;
    int taxOption = 0;
};

enum class MarginalOptionsError { None, LowEarnerWithTaxOption0, ExemptWithTaxOption0 };

// The flat-taxed part of a Pensionskasse contribution: what of the tax-free contribution
// (TaxFreeMonthly, at most |NetAdjustment2|) lies above room; 0 for every other kind. It is not
// stored in a profile file but follows from the stored fields.
Money derivedDirectInsuranceExtra(const IncomeProfile& p, Money room);

// The result is never stale: an operation only marks the case as changed, and result() — like
// the const profile(), since a run writes derived inputs back into the profile — runs the
// calculation first when anything changed since the last run. So the owner of a case (the
// calculator's model, a command-line session, a search) runs it once per action, however many
// operations the action consists of. Where a run writes an input back (the capped
// capital-forming amounts, the voluntary KV/PV values of the automatic schemes), the operation
// runs it at once, so that every later operation finds the profile as the calculator leaves
// it after each control. A Case is a value used by one thread at a time.
class Case {
public:
    // A new case ("Neue Datei") with the start values; the first read calculates it.
    explicit Case(const StartValues& start = StartValues{}, int month = 1);

    // The profile with the inputs a run writes into it, calculated first if anything changed.
    const IncomeProfile& profile() const {
        update();
        return m_profile;
    }
    // Raw access to every field: the case counts as changed. A reference kept across a run
    // (result(), recalculate(), an operation) must be fetched anew before it is written.
    IncomeProfile& profile() {
        m_changed = true;
        return m_profile;
    }
    const YearParameters& params() const { return m_params; }
    // The law the case is calculated with: that of its year and month, or the one chosen.
    const params::Law& law() const;
    // Calculates the case with another law — typically one composed of groups of two periods
    // (params::compose) — until the next change of year. The law's amounts are taken to be in
    // the case's currency.
    void chooseLaw(const params::Law& law);
    // The room for tax-free deferred compensation: 4 % of the general West pension ceiling of
    // the year (also for miners: the statute names the general ceiling), in whole units. The
    // settings dialog names it, the provision comparisons use it.
    Money deferredCompensationRoom() const;
    // Sets DirectInsuranceExtra to what the deduction 2 of the profile implies (see
    // derivedDirectInsuranceExtra); no recalculation.
    void deriveDirectInsuranceExtra();
    // The result of the current inputs, calculated first if anything changed.
    const CalcResult& result() const {
        update();
        return m_result;
    }
    const StartValues& startValues() const { return m_start; }

    // The result the calculator shows: the last run's, made first if an operation came after it,
    // so a raw field write since then is not in it. The exact method's defaults come from it.
    const CalcResult& shownResult() const {
        if (m_operationSinceRun) {
            recalculate();
        }
        return m_result;
    }

    // Runs the calculation now, whether or not anything changed.
    void recalculate() const;
    // Runs the calculation if anything changed since the last run.
    void update() const {
        if (m_changed) {
            recalculate();
        }
    }
    bool isCurrent() const { return !m_changed; }
    // How often this case and the cases it was copied from ran Recalculate: what tests and
    // benchmarks of the calling pattern count.
    std::int64_t recalculations() const { return m_recalculations; }

    // Main window: gross, year, month, class, children, tables, rates.
    static constexpr Money kMaxBarGross = Money::fromCents(3000099);
    void setGrossFromBars(int whole, int cents);
    // A typed gross: up to 30000.99 it goes onto the bars, above as DirectGrossInput.
    void setGross(Money gross);
    int grossBarWhole() const { return m_barWhole; }
    int grossBarCents() const { return m_barCents; }
    // The notices are what the case has to say; whether a warning is shown is the window's
    // decision ("ohne Warnungen").
    Notice selectYear(CalcYear year, bool convertCurrency);
    void setMonth(int month);
    void setTaxClass(int taxClass);
    void setChildAllowances(float allowances);
    void chooseTable(bool special, bool freeOfSocialInsurance);
    void setLowIncomeRelief(bool on);
    // The user's choice in the relief box, whether or not the box is shown for the class.
    bool lowIncomeReliefChosen() const { return !m_reliefUnticked; }
    Notice setChildAllowanceBox(bool ticked);
    void setConstantRateMode(bool on);
    void setConstantRatePercent(double percent);
    void setNoSoli(bool ticked);
    void setTaxCardAllowanceMonthly(double monthly);
    void setHealthRate(float rate);

    // Settings dialog.
    void setKnappschaft(bool on);
    void setHolidayCompensation(bool ticked);
    void setEastStates(bool east);
    void chooseState(int stateIndex);
    // The values a profile file does not store but the state implies for the year: the minimum
    // church tax and the chamber contribution settings (no recalculation).
    void applyUnstoredStateValues();
    void toggleKvArea();
    void toggleRvArea();
    bool isCommuter() const;
    void switchRate(Branch branch, bool on);
    bool isSwitchedOff(Branch branch) const { return m_off[static_cast<int>(branch)]; }
    void toggleRate(Branch branch) { switchRate(branch, isSwitchedOff(branch)); }
    void setAge64(bool on);
    void setShortTermEmployment(bool on);
    void setChurchLiable(bool liable, float rate = 9);
    void setKvRoundingScheme(int scheme);
    void setAutoChildBenefit(bool on);
    MarginalOptionsError setMarginalOptions(const MarginalOptions& options);
    Notice setOneOffPayment(double amount);
    void setOneOffMethod(int method);
    void setMarchClause(bool on);
    void fillExactMethodDefaults();
    // The limit below which a one-off payment belongs into the gross (0 from 2004).
    std::optional<double> oneOffBelowMinimum() const;

    // The marginal job or sliding zone refuses one-off payments.
    bool refusesOneOff() const;

private:
    // The end of every operation that the calculator follows with a run: the inputs the run
    // derives from the controls are set, and the run itself is made only where it would write an
    // input back.
    void changed();
    void setDerivedInputs() const;
    bool runWritesBack() const;
    void placeGross(Money gross);
    void placeOnBars(int whole, int cents);
    void yearRoutine();
    void applyMonthValues();
    void applyStateDefaults();
    // The state's church-tax values of the current year (cap, flat rate, minimum, and the
    // Bremen/Hamburg rate); liability and the rate chosen elsewhere stay.
    void applyYearChurchValues();
    void makeMarginalOptionsValid();
    void convertCurrency(bool towardsEur, Notice& notice);
    // The Knappschaft extra is charged only while pension insurance is: switched off with the
    // pension rate, at 64, without social insurance and in short-term employment.
    bool knappschaftExtraOff() const;
    void applyKnappschaftExtra();
    float rvTableRate() const;
    float lawValue(params::P p) const { return static_cast<float>(law()[p]); }
    float marginalLimit() const;
    // Brings the law in step with year and month (unless one was chosen).
    void syncLaw() const;
    float pvDefaultRate() const;

    StartValues m_start;
    // Written by a run, which a const read may make.
    mutable IncomeProfile m_profile;
    mutable YearParameters m_params;
    mutable CalcResult m_result;
    // The run's cache; the law is kept in step with year and month when a run needs it.
    mutable RunCache m_cache;
    mutable bool m_changed = true;
    mutable bool m_operationSinceRun = true;
    mutable std::int64_t m_recalculations = 0;
    int m_barWhole = 0;
    int m_barCents = 0;
    bool m_off[4] = {false, false, false, false};
    bool m_knappschaftExtraOff = false;
    bool m_childBoxUnticked = false;
    bool m_reliefUnticked = false;
    bool m_lawChosen = false;
    float m_parkedKvRate = 0;
    float m_parkedKvDecember = 0;
    float m_parkedCardAllowance = 0;
};

} // namespace engine
