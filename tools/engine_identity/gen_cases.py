#!/usr/bin/env python3
"""Random case lines for gehaltor-cli --batch, reproducible from a seed.

Covers every year 1992-2005, all classes and months, church tax, the marginal and sliding
zones, one-off payments by both methods, Knappschaft, the Saxon care split, levies, net
adjustments and the fields a case sets only through a profile.
"""
import argparse
import random


def amount(r, low, high):
    return f"{r.uniform(low, high):.2f}"


def gross(r, year):
    dm = year <= 2001
    zone = r.random()
    if zone < 0.15:  # marginal job
        return amount(r, 0, 700 if dm else 400)
    if zone < 0.30 and year >= 2003:  # sliding zone
        return amount(r, 390, 810)
    if zone < 0.45:  # above the contribution ceilings
        return amount(r, 6000 if dm else 3000, 30000 if dm else 15000)
    if zone < 0.48:  # a direct gross above the bars
        return amount(r, 30001, 99999.99)
    return amount(r, 400, 9000 if dm else 4600)


def case_line(r):
    year = r.randint(1992, 2005)
    w = []
    if r.random() < 0.3:
        w.append(f"--year {r.choice([1992, 1998, 2001, 2002, 2004])}")
    w += [f"--year {year}", f"--month {r.randint(1, 12)}", f"--class {r.randint(1, 6)}"]
    if r.random() < 0.5:
        w.append(f"--state {r.choice(['east', 'west'])}:{r.randint(0, 5)}")
        if r.random() < 0.3:
            w.append("--state east:3")  # Sachsen: the care split
    if r.random() < 0.4:
        w.append("--no-church")
    elif r.random() < 0.5:
        w.append(f"--church {r.choice([8, 9])}")
    w.append(f"--children {r.randint(0, 8) / 2:g}")
    w.append(f"--gross {gross(r, year)}")
    extras = [
        (0.10, lambda: "--knappschaft"),
        (0.10, lambda: f"--kv {r.randint(110, 160) / 10:g}"),
        (0.08, lambda: f"--kv-area {r.choice(['west', 'east'])}"),
        (0.08, lambda: f"--rv-area {r.choice(['west', 'east'])}"),
        (0.10, lambda: f"--one-off {amount(r, 50, 8000)} --one-off-method simple"),
        (0.10, lambda: f"--one-off {amount(r, 50, 8000)} --one-off-method exact --exact-defaults"),
        (0.03, lambda: f"--one-off {amount(r, 50, 3000)} --one-off-method exact --march-clause"),
        (0.08, lambda: f"--marginal-options rules=1,sv={r.randint(0, 5)},tax={r.randint(0, 2)}"),
        (0.05, lambda: "--marginal-options rules=1,sliding-zone=1"),
        (0.03, lambda: "--marginal-options rules=1,rv-top-up=1,sv=0,tax=1"),
        (0.04, lambda: "--short-term"),
        (0.04, lambda: "--age64"),
        (0.05, lambda: f"--rate-off {r.choice(['kv', 'pv', 'rv', 'av'])}"),
        (0.06, lambda: f"--kv-rounding {r.randint(0, 3)}"),
        (0.04, lambda: "--constant-rate-mode"),
        (0.02, lambda: f"--constant-rate-mode --constant-rate {r.randint(0, 60)} --no-soli"),
        (0.06, lambda: f"--tax-card-allowance {amount(r, -300, 1500)}"),
        (0.04, lambda: "--no-relief"),
        (0.04, lambda: "--no-child-allowance-box"),
        (0.05, lambda: "--auto-child-benefit"),
        (0.04, lambda: f"--table {r.choice(['general', 'special'])}"),
        (0.02, lambda: f"--table-no-sv {r.choice(['general', 'special'])}"),
        (0.03, lambda: "--no-holiday-compensation"),
        (0.06, lambda: f"NetAdjustment1={amount(r, -300, 300)}"),
        (0.05, lambda: f"NetAdjustment2={amount(r, -200, 200)} Deduction2={r.randint(0, 4)}"),
        (0.04, lambda: f"NetAdjustment3={amount(r, -100, 300)}"),
        (0.06, lambda: f"BenefitInKind={amount(r, 0, 600)}"),
        (0.05, lambda: f"TaxFreeMonthly={amount(r, 0, 300)}"),
        (0.06, lambda: f"DirectInsurance={amount(r, 0, 300)}"),
        (0.02, lambda: "DirectInsuranceCapOn=0 FlatTaxEmployeeBorne=0"),
        (0.02, lambda: "DirectInsuranceFromWage=0 FlatChurchTaxApplies=0"),
        (0.06, lambda: f"VwlTransfer={amount(r, 0, 120)} VlEmployerShare={amount(r, 0, 120)}"),
        (0.03, lambda: "VlAddedToGross=1"),
        (0.05, lambda: f"Levy1Rate={r.randint(0, 40) / 10:g} Levy2Rate={r.randint(0, 10) / 10:g}"),
        (0.05, lambda: f"BgRate={r.randint(0, 80) / 10:g}"),
        (0.03, lambda: f"PensionIncome={amount(r, 0, 2000)}"),
        (0.03, lambda: f"SvGrossOverride={amount(r, 0, 5000)} SvGrossOverrideOn=1"),
        (0.02, lambda: f"ChamberRate=0.15 ChamberFrom={amount(r, 0, 2000)} ChamberMax={amount(r, 0, 20)}"),
        (0.03, lambda: f"KvVoluntaryContribution={amount(r, 0, 500)} KvEmployerSubsidy={amount(r, 0, 250)}"),
        (0.02, lambda: "KvAlwaysVoluntary=1"),
        (0.03, lambda: f"TaxableSoFar={amount(r, 0, 40000)} OneOffSoFar={amount(r, 0, 5000)}"),
        (0.02, lambda: f"SvBaseSoFarKvPv={amount(r, 0, 30000)} SvBaseSoFarRv={amount(r, 0, 40000)}"),
    ]
    for p, word in extras:
        if r.random() < p:
            w.append(word())
    # The year words stay first; the order of the rest varies, as a user's order does.
    head = 2 if w[0].startswith("--year") and w[1].startswith("--year") else 1
    tail = w[head:]
    r.shuffle(tail)
    w = w[:head] + tail
    return " ".join(w)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("count", type=int)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    r = random.Random(a.seed)
    for _ in range(a.count):
        print(case_line(r))


if __name__ == "__main__":
    main()
