#!/usr/bin/env python3
"""Accuracy oracle of the HP-35 firmware.

Keys random operands into `orvenbeck-cli run`, reads the display and compares it
with a high-precision reference computed with the decimal module. Each function
has a tolerance in units of the tenth significant digit of the correctly rounded
result. Invalid operations must leave the error (blinking) state.

usage: hp35_oracle.py --cli PATH --folder DIR [--count N] [--seed S] [--only f,g]
                      [--words]   (also report the microcode words of each function)
Prints one line per function and a closing "N passed, N failed" line; exits 1
when any case is outside its tolerance.
"""
import argparse
import json
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from decimal import Decimal, getcontext, ROUND_HALF_UP, ROUND_FLOOR

getcontext().prec = 60
D = Decimal
MAX = D("9.999999999E99")
SETTLE = "6000"
# ROM addresses of the idle loop's entry ("idle") and of the key dispatch ("kdisp").
IDLE, KDISP = "0001", "0007"

# ---------------------------------------------------------------- reference math

def pi():
    getcontext().prec += 5
    # Machin: pi = 16 atan(1/5) - 4 atan(1/239)
    r = 16 * atan_small(D(1) / 5) - 4 * atan_small(D(1) / 239)
    getcontext().prec -= 5
    return +r

def atan_small(x):
    total, term, n, x2 = D(0), x, 1, x * x
    while True:
        t = term / n
        # relative cutoff: an absolute one would drop the whole sum of a tiny x
        if t == 0 or abs(t) < abs(total) * D(10) ** -(getcontext().prec + 2):
            break
        total += t
        term *= -x2
        n += 2
    return total

def atan(x):
    if x < 0:
        return -atan(-x)
    if x > 1:
        return pi() / 2 - atan(1 / x)
    # halve the argument twice: atan x = 2 atan(x / (1 + sqrt(1 + x^2)))
    y = x
    for _ in range(3):
        y = y / (1 + (1 + y * y).sqrt())
    return 8 * atan_small(y)

def sin_rad(x):
    p2 = 2 * pi()
    x = x % p2
    total, term, n = D(0), x, 1
    while term != 0 and (total == 0 or abs(term) > abs(total) * D(10) ** -(getcontext().prec + 2)):
        total += term
        term = -term * x * x / ((n + 1) * (n + 2))
        n += 2
    return total

def cos_rad(x):
    return sin_rad(x + pi() / 2)

def deg(x):
    return x * pi() / 180

def sind(x):
    r = x % 360
    if r % 180 == 0:
        return D(0)
    return sin_rad(deg(r))

def cosd(x):
    return sind(x + 90)

def tand(x):
    c = cosd(x)
    return None if c == 0 else sind(x) / c

def asind(x):
    if abs(x) > 1:
        return None
    if abs(x) == 1:
        return D(90) * x
    return atan(x / (1 - x * x).sqrt()) * 180 / pi()

def acosd(x):
    a = asind(x)
    return None if a is None else 90 - a

def atand(x):
    return atan(x) * 180 / pi()

def ln(x):
    return None if x <= 0 else x.ln()

def log10(x):
    return None if x <= 0 else x.log10()

def exp(x):
    return x.exp()

def power(y, x):   # y ENTER x x^y: y to the power x
    if y <= 0:
        return None
    return (x * y.ln()).exp()

def sqrt(x):
    return None if x < 0 else x.sqrt()

def recip(x):
    return None if x == 0 else 1 / x

def divide(y, x):
    return None if x == 0 else y / x

# ---------------------------------------------------------------- the calculator

def round10(x):
    """x rounded to ten significant digits, the calculator's range applied."""
    if x == 0:
        return D(0)
    e = x.adjusted()
    q = D(1).scaleb(e - 9)
    r = x.quantize(q, rounding=ROUND_HALF_UP)
    if abs(r) > MAX:
        return MAX if r > 0 else -MAX
    if abs(r) < D("1E-99"):
        return D(0)
    return r

def keys_for(x):
    """Key tokens that enter x (at most ten digits, exponent -99..99)."""
    if x == 0:
        return ["0"]
    sign, digits, exp = x.as_tuple()
    ds = "".join(map(str, digits)).rstrip("0") or "0"
    e10 = exp + len(digits) - 1            # exponent of the first digit
    toks = [ds[0], "."] + list(ds[1:])
    if sign:
        toks.append("CHS")
    if e10 != 0:
        toks.append("EEX")
        toks += list("%02d" % abs(e10))
        if e10 < 0:
            toks.append("CHS")
    return toks

DISPLAY = re.compile(r"^(-?[0-9]*\.?[0-9]*)(?:( +-?|-)([0-9][0-9]))?$")

def parse_display(text):
    m = DISPLAY.match(text.strip())
    if not m or not m.group(1):
        return None
    mant = D(m.group(1))
    if m.group(3) is None:
        return mant
    e = int(m.group(3))
    if "-" in m.group(2):
        e = -e
    return mant.scaleb(e)

def run(args, tokens, trace=False):
    cmd = [args.cli, "run", "--folder", args.folder, "--type", "15", "--settle", SETTLE,
           "--words", "0", "--state", "--keys", " ".join(tokens)]
    if trace:
        cmd.append("--trace")
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    lines = done.stdout.strip().splitlines()
    try:
        state = json.loads(lines[-1])
    except (IndexError, ValueError):
        # no state line: the run failed; the case fails with the tool's own words
        return (done.stdout + done.stderr).strip().replace("\n", " | "), False, []
    status = state["aStatus"]
    error = status[len(status) - 1 - 5] == "1"
    return lines[-2] if len(lines) >= 2 else "", error, lines[:-2]

# ---------------------------------------------------------------- random operands

def rand_number(rng, lo_exp=-99, hi_exp=99, positive=False):
    mant = D(rng.randrange(10**9, 10**10)).scaleb(-9)
    mant = round10(mant)
    x = mant.scaleb(rng.randint(lo_exp, hi_exp))
    if not positive and rng.random() < 0.5:
        x = -x
    return x

def rand_range(rng, lo, hi, digits=10):
    x = D(rng.uniform(float(lo), float(hi)))
    return round10(x) if x != 0 else D(0)

def gen_binary_close(rng):
    y = rand_number(rng)
    ey = y.adjusted()
    lo, hi = max(-99, ey - 12), min(99, ey + 12)
    x = rand_number(rng, lo, hi)
    return y, x

def gen_binary_wide(rng):
    return rand_number(rng), rand_number(rng)

def gen_mul(rng):
    y = rand_number(rng)
    e = y.adjusted()
    if rng.random() < 0.8:
        lo, hi = max(-99, -99 - e), min(99, 99 - e)
        return y, rand_number(rng, lo, hi)
    return y, rand_number(rng)

def gen_div(rng):
    y = rand_number(rng)
    e = y.adjusted()
    if rng.random() < 0.8:
        lo, hi = max(-99, e - 99), min(99, e + 99)
        return y, rand_number(rng, lo, hi)
    return y, rand_number(rng)

def gen_angle(rng):
    """Mostly -720..720 degrees; also tiny angles and angles up to 10^10."""
    if rng.random() < 0.8:
        return rand_range(rng, -720, 720)
    return rand_number(rng, -20, 9)

def gen_unit(rng):
    """Mostly -1..1 evenly; also small magnitudes and magnitudes just under 1."""
    u = rng.random()
    if u < 0.7:
        return rand_range(rng, -1, 1)
    if u < 0.85:
        return rand_number(rng, -20, -1)
    return near(rng, D(1), -rng.randint(1, 9), below=True) * rng.choice([1, -1])

def near(rng, centre, k, below=False):
    """centre plus or minus a random offset of about 10^k, rounded to ten digits."""
    off = D(rng.randrange(10**9, 10**10)).scaleb(k - 9)
    if below or rng.random() < 0.5:
        off = -off
    return round10(centre + off)

def gen_log(rng):
    """Mostly the whole range; also arguments near 1, where the result is small."""
    u = rng.random()
    if u < 0.6:
        return (rand_number(rng, positive=rng.random() < 0.97),)
    if u < 0.8:
        return (near(rng, D(1), -rng.randint(1, 9)),)
    return (rand_range(rng, 0.5, 2),)

def gen_exp(rng):
    if rng.random() < 0.85:
        return (rand_range(rng, -227, 230),)
    return (rand_number(rng, -20, -1),)

def gen_pow(rng):
    u = rng.random()
    if u < 0.8:
        return rand_number(rng, -20, 20, positive=True), rand_range(rng, -4, 4)
    if u < 0.9:
        return near(rng, D(1), -rng.randint(1, 6)), rand_range(rng, -50, 50)
    return rand_range(rng, 0.1, 10), rand_range(rng, -40, 40)

def gen_angle_near(centre):
    """A generator: gen_angle, and angles close to centre(rng) degrees."""
    def gen(rng):
        if rng.random() < 0.85:
            return (gen_angle(rng),)
        return (near(rng, D(centre(rng)), -rng.randint(1, 7)),)
    return gen

def gen_atan(rng):
    u = rng.random()
    if u < 0.7:
        return (rand_number(rng, -20, 20),)
    if u < 0.85:
        return (rand_range(rng, 0.0009, 0.002) * rng.choice([1, -1]),)
    return (rand_number(rng, -6, 1),)

FUNCS = {
    # name: (arity, op key(s), reference, generator, tolerance)
    "add": (2, ["+"], lambda y, x: y + x, lambda r: gen_binary_close(r) if r.random() < 0.7 else gen_binary_wide(r), 1),
    "sub": (2, ["-"], lambda y, x: y - x, lambda r: gen_binary_close(r) if r.random() < 0.7 else gen_binary_wide(r), 1),
    "mul": (2, ["*"], lambda y, x: y * x, gen_mul, 1),
    "div": (2, ["/"], divide, gen_div, 1),
    "sqrt": (1, ["SQRT"], sqrt, lambda r: (rand_number(r, positive=r.random() < 0.95),), 1),
    "recip": (1, ["1/X"], recip, lambda r: (rand_number(r),), 1),
    "ln": (1, ["LN"], ln, gen_log, 3),
    "log": (1, ["LOG"], log10, gen_log, 3),
    "exp": (1, ["E^X"], exp, gen_exp, 3),
    "pow": (2, ["X^Y"], power, gen_pow, 3),
    "sin": (1, ["SIN"], sind, gen_angle_near(lambda r: 90 * r.randint(-4, 4)), 3),
    "cos": (1, ["COS"], cosd, gen_angle_near(lambda r: 90 * r.randint(-4, 4)), 3),
    "tan": (1, ["TAN"], tand, gen_angle_near(lambda r: 90 + 180 * r.randint(-2, 1)), 3),
    "asin": (1, ["ARC", "SIN"], asind, lambda r: (gen_unit(r),), 3),
    "acos": (1, ["ARC", "COS"], acosd, lambda r: (gen_unit(r),), 3),
    "atan": (1, ["ARC", "TAN"], atand, gen_atan, 3),
}

def units_off(shown, ref):
    """Distance in units of the tenth significant digit of ref."""
    if ref == 0:
        return D(0) if shown == 0 else D(10) ** 10
    ulp = D(1).scaleb(ref.adjusted() - 9)
    return abs(shown - ref) / ulp

def check_case(args, name, operands):
    arity, op, fn, _, tol = FUNCS[name]
    tokens = []
    for i, v in enumerate(operands):
        if i:
            tokens.append("ENTER")
        tokens += keys_for(v)
    tokens += op
    exact = fn(*operands)
    text, error, _ = run(args, tokens)
    if exact is None:
        ok = error
        return ok, D(0) if ok else D(10) ** 10, tokens, text, "error"
    expected = round10(exact)
    if error:
        return False, D(10) ** 10, tokens, text, str(expected)
    shown = parse_display(text)
    if shown is None:
        return False, D(10) ** 10, tokens, text, str(expected)
    if abs(expected) == MAX or expected == 0:
        off = units_off(shown, expected) if shown != expected else D(0)
        # near the limits of the range both neighbours are acceptable
        if off > tol and (abs(exact) >= D("9.99999999E99") or abs(exact) < D("1.1E-99")):
            off = D(0)
    else:
        off = units_off(shown, expected)
    return off <= tol, off, tokens, text, str(expected)

def word_count(args, name, rng):
    """Words the function's key runs, from the key dispatch back to the idle loop."""
    worst = 0
    for _ in range(args.word_samples):
        operands = FUNCS[name][3](rng)
        if FUNCS[name][2](*operands) is None:
            continue
        tokens = []
        for i, v in enumerate(operands):
            if i:
                tokens.append("ENTER")
            tokens += keys_for(v)
        prefix = len(tokens)
        tokens += FUNCS[name][1]
        _, _, trace = run(args, tokens, trace=True)
        # the last dispatch starts the function key
        starts = [i for i, a in enumerate(trace) if a.strip() == KDISP]
        if not starts:
            continue
        s = starts[-1]
        end = next((i for i in range(s, len(trace)) if trace[i].strip() == IDLE), len(trace))
        worst = max(worst, end - s)
    return worst

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--folder", required=True)
    ap.add_argument("--count", type=int, default=50)
    ap.add_argument("--seed", type=int, default=35)
    ap.add_argument("--only", default="")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--words", action="store_true")
    ap.add_argument("--word-samples", type=int, default=20, help="arguments timed per function")
    ap.add_argument("--show", type=int, default=3, help="failures shown per function")
    args = ap.parse_args()
    names = [n for n in FUNCS if not args.only or n in args.only.split(",")]
    passed = failed = 0
    for name in names:
        rng = random.Random("%d-%s" % (args.seed, name))
        count = args.count * (2 if FUNCS[name][4] == 1 else 1)
        cases = [FUNCS[name][3](rng) for _ in range(count)]
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda c: check_case(args, name, c), cases))
        bad = [r for r in results if not r[0]]
        worst = max((r[1] for r in results), default=D(0))
        line = "%-6s cases %5d  failed %4d  worst %.3f units" % (name, len(results), len(bad), worst)
        if args.words:
            line += "  words %d" % word_count(args, name, rng)
        print(line, flush=True)
        for r in bad[: args.show]:
            print("   keys: %s  shown: %r  expected: %s  off: %.3f" % (" ".join(r[2]), r[3], r[4], r[1]))
        passed += len(results) - len(bad)
        failed += len(bad)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main())
