#pragma once
// The recalculation takes the Int of the tax rules (a double rounded down) a few dozen times per
// run. x86-64-v2 does that in one instruction (roundsd); the baseline x86-64 needs a sequence of
// about sixteen. A function marked GEHALTOR_HOT_PATH is compiled for both, and the variant for
// the processor at hand is chosen once when the program loads, so the program still runs on
// every x86-64. Both variants compute the same values: v2 adds no fused multiply-add and no
// other change to the arithmetic, only instructions that do the same in fewer steps.
//
// A function called from a hot path is compiled for v2 only where it is inlined into it; the
// stages of a run are marked GEHALTOR_STAGE for that.

// Defined empty on the command line (-DGEHALTOR_HOT_PATH=), only the baseline variant is built:
// that is how its results are compared with the v2 variant's.
#ifndef GEHALTOR_HOT_PATH
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define GEHALTOR_HOT_PATH [[gnu::target_clones("arch=x86-64-v2", "default")]]
#else
#define GEHALTOR_HOT_PATH
#endif
#endif

#define GEHALTOR_STAGE [[gnu::always_inline]] inline
