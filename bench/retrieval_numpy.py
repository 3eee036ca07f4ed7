#!/usr/bin/env python3
"""numpy's float64 batch of one day of retrievals, the reference beside the program's batched
evaluation (bench_TransformationBench, BM_EvaluateDay*Batched): 86,400 samples of 14 channels
with the three surface sensors, each form written as numpy users write it, with whole-array
products and sums in doubles.

  quadratic         offset + x SL' + x^2 SQ' + tb TL' + tb^2 TQ'   (x: T, RH, P and the seasonal
                    pair), the terms formed in the timed part
  quadratic-matmul  the same as one matrix product: the samples' 38 terms (x, x^2, tb, tb^2)
                    prepared before the clock starts, times the 38 x 93 coefficients, plus the
                    offset; the BLAS's product alone, nearly
  network           17 -> 20 -> 93, inputs and outputs scaled, tanh on both layers

Prints the best time of --rounds evaluations in seconds. Run it with one BLAS thread
(OPENBLAS_NUM_THREADS=1 and the like) to compare per core; the driver (compare.py) does.
"""
import argparse
import time

import numpy as np

SAMPLES, CHANNELS, LEVELS, HIDDEN = 86400, 14, 93, 20


def inputs(rng):
    k = np.arange(SAMPLES)
    tb = (250.0 + np.arange(CHANNELS)[None, :] + 0.001 * (k % 1000)[:, None]).astype(np.float32)
    sensors = np.tile(np.array([283.2, 71.5, 1004.5], dtype=np.float32), (SAMPLES, 1))
    day = 2.0 * np.pi * (k // 86400) / 365.25
    return tb, sensors, day


def quadratic(tb, sensors, day, c):
    x = np.column_stack([sensors.astype(np.float64), np.cos(day), np.sin(day)])
    v = tb.astype(np.float64)
    out = c["OS"] + x @ c["SL"].T + (x * x) @ c["SQ"].T + v @ c["TL"].T + (v * v) @ c["TQ"].T
    return out.astype(np.float32)


def prepared_terms(tb, sensors, day):
    """Every sample's 38 terms of the quadratic, in the order of prepared_coefficients' rows."""
    x = np.column_stack([sensors.astype(np.float64), np.cos(day), np.sin(day)])
    v = tb.astype(np.float64)
    return np.ascontiguousarray(np.column_stack([x, x * x, v, v * v]))


def prepared_coefficients(c):
    """The 38 x 93 coefficient matrix of the prepared terms."""
    return np.ascontiguousarray(np.vstack([c["SL"].T, c["SQ"].T, c["TL"].T, c["TQ"].T]))


def quadratic_matmul(terms, matrix, offset):
    return (terms @ matrix + offset).astype(np.float32)


def network(tb, sensors, day, c):
    x = np.column_stack([tb.astype(np.float64), sensors.astype(np.float64)])
    x = (x - c["in_offset"]) * c["in_factor"]
    x = np.column_stack([np.ones(SAMPLES), x])
    h = np.tanh(c["slope"] * (x @ c["W1"]))
    h = np.column_stack([np.ones(SAMPLES), h])
    y = np.tanh(c["slope"] * (h @ c["W2"]))
    return (y * c["out_factor"] + c["out_offset"]).astype(np.float32)


def coefficients(rng, form):
    r = lambda *shape: rng.uniform(-0.01, 0.01, shape)
    if form == "quadratic":
        return {"OS": r(LEVELS) + 250, "SL": r(LEVELS, 5), "SQ": r(LEVELS, 5) * 1e-5,
                "TL": r(LEVELS, CHANNELS), "TQ": r(LEVELS, CHANNELS) * 1e-3}
    inputs_ = CHANNELS + 3
    return {"in_offset": r(inputs_), "in_factor": r(inputs_) + 1, "slope": 1.0,
            "W1": r(inputs_ + 1, HIDDEN), "W2": r(HIDDEN + 1, LEVELS),
            "out_factor": r(LEVELS) + 1, "out_offset": r(LEVELS)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("form", choices=("quadratic", "quadratic-matmul", "network"))
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    rng = np.random.default_rng(1)
    tb, sensors, day = inputs(rng)
    c = coefficients(rng, "network" if args.form == "network" else "quadratic")
    if args.form == "quadratic-matmul":
        terms, matrix = prepared_terms(tb, sensors, day), prepared_coefficients(c)
        # The same numbers as the terms formed in the timed part, within the products' rounding.
        assert np.allclose(quadratic_matmul(terms, matrix, c["OS"]), quadratic(tb, sensors, day, c), rtol=1e-6)
        evaluate = lambda *_: quadratic_matmul(terms, matrix, c["OS"])
    else:
        evaluate = quadratic if args.form == "quadratic" else network
    best = float("inf")
    for _ in range(args.rounds):
        start = time.perf_counter()
        out = evaluate(tb, sensors, day, c)
        best = min(best, time.perf_counter() - start)
    assert out.shape == (SAMPLES, LEVELS) and np.isfinite(out).all()
    print(best)


if __name__ == "__main__":
    main()
