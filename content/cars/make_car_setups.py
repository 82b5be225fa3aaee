#!/usr/bin/env python3
"""Writes car_setups.json and car_colors.json beside this script, by the rule in car_setups.md.

Reads the asset names and prices from the game's car tables (src/catalogue/CarNames.cpp and
src/catalogue/CarsManager.cpp), so the two never disagree."""
import json
import math
import pathlib
import re

here = pathlib.Path(__file__).resolve().parent
src = here.parent.parent / "src" / "catalogue"

names_cpp = (src / "CarNames.cpp").read_text(encoding="utf-8")
block = names_cpp[names_cpp.index("CarNames::carObjNames"):]
block = block[:block.index("};")]
assets = re.findall(r'"((?:[^"\\]|\\.)*)",\s*// \d+', block)
prices_cpp = (src / "CarsManager.cpp").read_text(encoding="utf-8")
prices_block = prices_cpp[prices_cpp.index("DefaultPrices() {"):]
prices_block = prices_block[prices_block.index("return {") + 8:prices_block.index("};")]
prices = [int(p) for p in re.findall(r"\d+", prices_block)]
assert len(assets) == len(prices) == 153, (len(assets), len(prices))

lo, hi = math.log(500), math.log(80000)


def r(x):
    return round(x, 4)


setups = []
for asset, price in zip(assets, prices):
    t = (math.log(price) - lo) / (hi - lo)
    for cool in (False, True):
        c = 1.03 if cool else 1.0
        levels = []
        for s in range(3):
            levels.append({
                "maxSpeed": r((0.20 + 0.10 * t) * (1 + 0.05 * s) * c),
                "acceleration": r((0.030 + 0.020 * t) * (1 + 0.05 * s) * c),
                "grip": r((11.0 + 4.0 * t) * (1 + 0.03 * s) * c),
                "turningSpeed": r((85.0 + 30.0 * t) * c),
                "turningResponse": r((44.0 + 14.0 * t) * c),
                "fuelConsumption": 1.0,
            })
        mid = levels[1]
        stats = [min(100, round(100 * mid["maxSpeed"] / 0.35)),
                 min(100, round(100 * mid["acceleration"] / 0.055)),
                 min(100, round(100 * mid["grip"] / 15.5))]
        setups.append({"name": asset + ("Cool" if cool else ""), "multiplier": r(1.0 + 0.5 * t),
                       "bodyLean": r(1.0 - 0.4 * t), "stats": stats, "difficultyLevels": levels})

with open(here / "car_setups.json", "w", encoding="utf-8") as f:
    f.write('{\n  "setups": [\n')
    f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in setups))
    f.write("\n  ]\n}\n")

colors = [[(i + 5 * k) % 16 for k in range(3 if i % 5 == 4 else 4)] for i in range(153)]
with open(here / "car_colors.json", "w", encoding="utf-8") as f:
    f.write('{\n  "paletteSize": 16,\n  "cars": [\n')
    f.write(",\n".join("    " + json.dumps(c) for c in colors))
    f.write("\n  ]\n}\n")
