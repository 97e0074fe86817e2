// The tab "Sonst2": the automatic child benefit box and the hints of the deferred-compensation
// buttons.

#include "settings_dialog/net_adjustments.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

const common::NumberFormat kGerman = common::NumberFormat::german();

// Outside the wage tax, tax class 1 shows the box only with allowances, while tax class 5 shows it
// even with zero. With allowances inside the wage tax the box is hidden.
TEST(NetAdjustments, ChildBenefitBoxNeedsAllowancesOutsideTheWageTax) {
    struct Row {
        bool inWageTax;
        float allowances;
        int taxClass;
        bool shown;
    };
    const Row rows[] = {
        {false, 2, 1, true}, {true, 2, 1, false}, {false, 0, 1, false}, {false, 0, 5, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.allowances);
        engine::IncomeProfile p;
        p.ChildAllowanceInWageTax = row.inWageTax;
        p.ChildAllowances = row.allowances;
        p.TaxClass = row.taxClass;
        EXPECT_EQ(childBenefitBoxShown(p), row.shown);
    }
}

// With the box hidden, settleHiddenChildBenefit turns the automatic benefit off. Because
// adjustment 3 still carries "Kindergeld:", it resets the adjustment to the default label and to
// zero, and it returns true.
TEST(NetAdjustments, HiddenBoxEndsTheAutomaticChildBenefit) {
    engine::IncomeProfile p;
    p.ChildAllowanceInWageTax = true;
    p.AutoChildBenefit = true;
    p.NetAdjustmentLabel3 = "Kindergeld:";
    p.NetAdjustment3 = 308;
    EXPECT_TRUE(settleHiddenChildBenefit(p));
    EXPECT_FALSE(p.AutoChildBenefit);
    EXPECT_EQ(p.NetAdjustmentLabel3, "Netto-Be-/Abzug 3:");
    EXPECT_EQ(p.NetAdjustment3, 0);

    // An adjustment of the user's own keeps its name and amount.
    p.NetAdjustmentLabel3 = "Zuschuss:";
    p.NetAdjustment3 = 50;
    // AutoChildBenefit is already false at this point. The adjustment labelled "Zuschuss:" keeps
    // its amount of 50, and the call returns false.
    EXPECT_FALSE(settleHiddenChildBenefit(p));
    EXPECT_EQ(p.NetAdjustment3, 50);
}

// With default start values in June, the tax-free and SV-free limits in the hints read 206,00 €.
// The four hints differ only in how the rest is taxed.
TEST(NetAdjustments, DeferredCompensationHintsNameFourPercentOfTheWestCeiling) {
    engine::Case c(engine::StartValues{}, 6);
    std::array<std::string, 4> tips = deferredCompensationStatusTips(c, false, kGerman);
    EXPECT_EQ(tips[0], "komplett steuerfrei, SV-frei bis 206,00  €");
    EXPECT_EQ(tips[1], "komplett steuerfrei, komplett SV-frei");
    EXPECT_EQ(tips[2], "steuerfrei bis 206,00  €, darüber pauschal besteuert, SV-frei bis "
                       "206,00  €");
    EXPECT_EQ(tips[3], "steuerfrei bis 206,00  €, darüber regelbesteuert, SV-frei bis 206,00  €");
    // Miners too: the statute's room is 4 % of the general ceiling, not of the miners'.
    c.setKnappschaft(true);
    // Switching to the miners' scheme leaves the limit at 206,00 €.
    tips = deferredCompensationStatusTips(c, false, kGerman);
    EXPECT_EQ(tips[0], "komplett steuerfrei, SV-frei bis 206,00  €");
}

// 1998 offers none of the four buttons, 1999 the first two, and 2002 all four. The deduction kind
// shows in 1999 but not in 1998.
TEST(NetAdjustments, WindowsOfferedByYear) {
    EXPECT_EQ(deferredCompensationOffered(engine::CalcYear::fromYear(1998)),
              (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(deferredCompensationOffered(engine::CalcYear::fromYear(1999)),
              (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(deferredCompensationOffered(engine::CalcYear::fromYear(2002)),
              (std::array<bool, 4>{true, true, true, true}));
    EXPECT_FALSE(deductionKindShown(engine::CalcYear::fromYear(1998)));
    EXPECT_TRUE(deductionKindShown(engine::CalcYear::fromYear(1999)));
}

} // namespace
} // namespace settings_dialog
