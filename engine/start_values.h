#pragma once
// The values a new case and the 2005 preview take from the start settings. The defaults are
// the calculator's own, used until a settings file has been read.

namespace engine {

// Guide values of the following year (the 2005 column of the year tables).
struct Year2005Values {
    float kvCeilingWest = 3487.5f;          // KVA
    float kvCeilingEast = 3487.5f;          // KVN
    float rvCeilingWest = 5150.0f;          // RVA
    float rvCeilingEast = 4350.0f;          // RVN
    float rvRate = 19.5f;                   // RVB
    float avRate = 6.5f;                    // AVB
    float pvRate = 1.7f;                    // PVB
    float marginalLimitWest = 400.0f;       // GVA
    float marginalLimitEast = 400.0f;       // GVN
    float childAllowanceUnit = 5888.0f;     // HKFB, used as stored (not halved)
    float soliRate = 5.5f;                  // SOL
    float knappschaftCeilingWest = 6350.0f; // KNAPA
    float knappschaftCeilingEast = 5350.0f; // KNAPN
    float knappschaftLimitWest = 400.0f;    // KNAZUA
    float knappschaftLimitEast = 400.0f;    // KNAZUN
    float knappschaftExtraRate = 6.4f;      // KNAZUP
};

// The child allowances a case counts with: 0 to 99,5 in halves, as the main window offers them.
inline constexpr double kMaxChildAllowances = 99.5;
constexpr bool childAllowancesHeld(double allowances) {
    return allowances >= 0 && allowances <= kMaxChildAllowances &&
           static_cast<double>(static_cast<int>(allowances * 2)) == allowances * 2;
}

// Start values of a new case.
struct NewCaseValues {
    float kvRate = 13.5f;                 // KVB
    float kvVoluntaryContribution = 0.0f; // FB
    float kvEmployerSubsidy = 0.0f;       // AGE
    float pvVoluntaryContribution = 0.0f; // FBP
    float pvEmployerSubsidy = 0.0f;       // AGEP
    float childAllowances = 0.0f;         // Kinderfreibeträge
    int taxClass = 3;                     // Steuerklasse
    bool churchLiable = true;             // Kirchensteuerpflicht
    bool eastStates = false;              // Neuland
    int stateIndex = 6;                   // Land (position in the list of the chosen part)
    int kvRoundingScheme = 3;             // SV-Automatik
    bool withoutSocialInsurance = false;  // Sonder
    bool knappschaft = false;             // Knappschaft
    float chamberRate = 0.15f;            // Kammerbeitrag/Prozent
    float chamberFrom = 0.0f;             // Kammerbeitrag/ab
    float chamberMax = 0.0f;              // Kammerbeitrag/maximal
    double levy1Rate = 0;                 // U1
    double levy2Rate = 0;                 // U2
    double bgRate = 0;                    // BGG
    double bgWageLimit = 144000.0;        // BG-Grenze (used from 2002)
};

struct StartValues {
    Year2005Values year2005;
    NewCaseValues newCase;
};

} // namespace engine
