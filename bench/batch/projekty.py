#!/usr/bin/env python3
"""Writes N typical projects for the batch benchmark: the three example
projects in turn, every force scaled by a factor from 0.5 to 1.5 that changes
from file to file, so that the profile search stops at different profiles.

    bench/batch/projekty.py data/examples OUT_DIR [N]
"""
import os
import sys


def przeskaluj(wiersze, czynnik):
    """The project's line list with the forces of both load tables scaled."""
    w = list(wiersze)
    i = 5  # header, date, author, name, length; then the support count
    i += 1 + 2 * int(w[i])  # supports: kind, position
    for krok, sila in ((3, 2), (4, 2)):  # point loads: kind, x, P; distributed: kind, x, P, width
        n = int(w[i])
        for k in range(n):
            j = i + 1 + k * krok + sila
            if w[j].strip():
                w[j] = str(round(float(w[j]) * czynnik))
        i += 1 + krok * n
    return w


def main():
    przyklady, cel = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    wzory = []
    for nazwa in ("PipeRack.TRV", "Cantilever.TRV", "ContinuousRail.TRV"):
        tekst = open(os.path.join(przyklady, nazwa), encoding="ascii").read()
        glowa, _, reszta = tekst.partition("PLIK DANYCH")
        wiersze = ("PLIK DANYCH" + reszta).split("\\par\n")
        wzory.append((glowa, wiersze))
    os.makedirs(cel, exist_ok=True)
    for i in range(n):
        glowa, wiersze = wzory[i % 3]
        czynnik = 0.5 + (i * 37 % 101) / 100
        with open(os.path.join(cel, "P%04d.TRV" % i), "w", encoding="ascii", newline="") as f:
            f.write(glowa + "\\par\n".join(przeskaluj(wiersze, czynnik)))


if __name__ == "__main__":
    main()
