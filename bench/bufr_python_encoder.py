#!/usr/bin/python3
"""The reference for the BUFR export's benchmark: ecCodes' Python encoder writes the same
messages as the program's writer, from the same data files.

For a water-vapour file (code 594811068) and a brightness-temperature file (code 666666) it reads
the header and the records with numpy, encodes the message with the same unexpanded descriptors
(replication blocks of 60,000 samples, the reference value of the water vapour moved to
-10 kg/m2, the year one bit narrower so that the day keeps six bits) and the same values, writes
it to OUT/NAME.py.BUF and prints the seconds the encoding and writing took (reading the data
file is not counted). With --compare it then decodes its own message and the program's
(NAME.BUF beside the data file, with the file part in capitals) and checks that every element
has the same values, within one unit of the element's last digit (ecCodes rounds where the
program truncates).

Run it with Debian's python3, which has python3-eccodes and python3-numpy, and a stack without
limit (ecCodes recurses deeply on a day of samples and crashes with the default stack):
    ulimit -s unlimited
    /usr/bin/python3 bench/bufr_python_encoder.py --iwv DAY.IWV --brt DAY.BRT --out DIR [--compare]
"""

import argparse
import datetime
import os
import sys
import time
import warnings

import numpy as np

BLOCK = 60000
MISSING = None  # set from eccodes after the import

TIME_GROUP = [201127, 4001, 201000, 4002, 4003, 4004, 4005, 4006, 20029]
ANGLES = [201129, 2135, 201000, 2134]


def use_local_table():
    # The four local elements of the messages (the channel frequencies among them) are in the
    # ecCodes tables the project ships for decoders.
    here = os.path.dirname(os.path.abspath(__file__))
    shipped = os.path.join(here, "..", "share", "eccodes-definitions")
    path = os.path.normpath(shipped) + ":/usr/share/eccodes/definitions"
    os.environ["ECCODES_DEFINITION_PATH"] = path
    os.environ["ECMWFLIBS_ECCODES_DEFINITION_PATH"] = path


use_local_table()
warnings.simplefilter("ignore")
import eccodes  # noqa: E402  (after the definition path is set)

MISSING = eccodes.CODES_MISSING_DOUBLE


def read_iwv(path):
    header = np.fromfile(path, dtype="<i4", count=6)
    code, n = int(header[0]), int(header[1])
    if code != 594811068:
        sys.exit(f"{path}: not a water-vapour file with angles (code {code})")
    record = np.dtype([("time", "<i4"), ("flag", "u1"), ("value", "<f4"), ("angle", "<f4")])
    records = np.fromfile(path, dtype=record, count=n, offset=24)
    return {"reference": int(header[4]), "records": records}


def read_brt(path):
    header = np.fromfile(path, dtype="<i4", count=4)
    code, n, channels = int(header[0]), int(header[1]), int(header[3])
    if code != 666666:
        sys.exit(f"{path}: not a brightness-temperature file (code {code})")
    frequencies = np.fromfile(path, dtype="<f4", count=channels, offset=16)
    record = np.dtype([("time", "<i4"), ("flag", "u1"), ("value", "<f4", (channels,)), ("angle", "<f4")])
    records = np.fromfile(path, dtype=record, count=n, offset=16 + 12 * channels)
    return {"reference": int(header[2]), "records": records, "frequencies": frequencies}


def calendar(times):
    moments = np.datetime64("2001-01-01T00:00:00", "s") + times.astype("timedelta64[s]")
    days = moments.astype("M8[D]")
    months = moments.astype("M8[M]")
    years = moments.astype("M8[Y]")
    seconds = (moments - days).astype(np.int64)
    return {
        "year": years.astype(np.int64) + 1970,
        "month": (months - years).astype(np.int64) + 1,
        "day": (days - months).astype(np.int64) + 1,
        "hour": seconds // 3600,
        "minute": seconds // 60 % 60,
        "second": seconds % 60,
    }


def angles(packed):
    """Elevation and azimuth of the packed angle field, as the program decodes it."""
    v = packed.astype(np.float64)
    tenths = np.abs(np.trunc(v * 0.01))
    azimuth = (tenths * 0.1).astype(np.float32).astype(np.float64)
    elevation = np.where(v >= 0, v - 100.0 * tenths, v + 100.0 * tenths)
    return elevation, azimuth


def whole(x):
    """The program's code of a product: truncated, unless it lies within the float's precision of
    a whole number (22.24f * 100 is 2223.99998, which is 2224)."""
    nearest = np.round(x)
    return np.where(np.abs(x - nearest) <= np.abs(x) * 2.0**-21 + 1e-9, nearest, np.trunc(x)).astype(np.int64)


def or_missing(values):
    values = np.asarray(values, dtype=np.float64)
    return np.where(np.isfinite(values), values, MISSING)


def new_message(samples, fixed, group, station, reference):
    h = eccodes.codes_bufr_new_from_samples("BUFR3")
    now = datetime.datetime.now(datetime.timezone.utc)
    for key, value in [("edition", 3), ("masterTableNumber", 0), ("bufrHeaderSubCentre", 0),
                       ("bufrHeaderCentre", 0), ("updateSequenceNumber", 0), ("dataCategory", 2),
                       ("dataSubCategory", 0), ("masterTablesVersionNumber", 9),
                       ("localTablesVersionNumber", 1), ("typicalYearOfCentury", now.year - 2000),
                       ("typicalMonth", now.month), ("typicalDay", now.day), ("typicalHour", now.hour),
                       ("typicalMinute", now.minute), ("numberOfSubsets", 1), ("observedData", 1),
                       ("compressedData", 0)]:
        eccodes.codes_set(h, key, value)
    counts = [min(BLOCK, samples - b) for b in range(0, samples, BLOCK)]
    descriptors = [1019, 8025, 26003] + fixed
    for _ in counts:
        descriptors += [100000 + 1000 * (len(TIME_GROUP) + len(group)), 31002] + TIME_GROUP + group
    if counts:
        eccodes.codes_set_array(h, "inputExtendedDelayedDescriptorReplicationFactor", counts)
    if 203016 in fixed:
        eccodes.codes_set_array(h, "inputOverriddenReferenceValues", [-1000])
    eccodes.codes_set_array(h, "unexpandedDescriptors", descriptors)
    eccodes.codes_set(h, "longStationName", station)
    eccodes.codes_set(h, "timeDifferenceQualifier", 0 if reference != 0 else 1)
    eccodes.codes_set(h, "timeDifference", 0)
    return h


def set_samples(h, records):
    for key, values in calendar(records["time"]).items():
        eccodes.codes_set_array(h, key, values)
    eccodes.codes_set_array(h, "rainFlag", (records["flag"] & 1).astype(np.int64))
    elevation, azimuth = angles(records["angle"])
    eccodes.codes_set_array(h, "antennaElevation", or_missing(elevation))
    eccodes.codes_set_array(h, "antennaBeamAzimuth", or_missing(azimuth))


def finish(h, target):
    eccodes.codes_set(h, "pack", 1)
    with open(target, "wb") as f:
        f.write(eccodes.codes_get_message(h))
    eccodes.codes_release(h)


def encode_iwv(data, station, target):
    records = data["records"]
    h = new_message(len(records), [203016, 13096, 203255], [201130, 13096, 201000] + ANGLES, station,
                    data["reference"])
    set_samples(h, records)
    eccodes.codes_set_array(h, "mwrWaterVapourContent", or_missing(records["value"]))
    finish(h, target)


def encode_brt(data, station, target):
    records = data["records"]
    n = len(data["frequencies"])
    h = new_message(len(records), [102000 + n, 206016, 13193], [101000 + n, 12163] + ANGLES, station,
                    data["reference"])
    eccodes.codes_set_array(h, "channelFrequency", whole(data["frequencies"].astype(np.float64) * 100))
    set_samples(h, records)
    eccodes.codes_set_array(h, "brightnessTemperature", or_missing(records["value"].reshape(-1)))
    finish(h, target)


# The elements compared, with one unit of their last digit.
COMPARED = {"year": 1e-9, "month": 1e-9, "day": 1e-9, "hour": 1e-9, "minute": 1e-9, "second": 1e-9,
            "rainFlag": 1e-9, "antennaElevation": 0.0100001, "antennaBeamAzimuth": 0.0100001,
            "mwrWaterVapourContent": 0.0100001, "brightnessTemperature": 0.0100001,
            "channelFrequency": 1e-9, "extendedDelayedDescriptorReplicationFactor": 1e-9}


def decoded(path):
    with open(path, "rb") as f:
        h = eccodes.codes_bufr_new_from_file(f)
    eccodes.codes_set(h, "unpack", 1)
    values = {}
    for key in COMPARED:
        if eccodes.codes_is_defined(h, key):
            values[key] = np.asarray(eccodes.codes_get_array(h, key), dtype=np.float64)
    values["unexpandedDescriptors"] = list(eccodes.codes_get_array(h, "unexpandedDescriptors"))
    values["longStationName"] = eccodes.codes_get(h, "longStationName")
    eccodes.codes_release(h)
    return values


def compare(ours, theirs):
    a, b = decoded(ours), decoded(theirs)
    problems = []
    for key in ("unexpandedDescriptors", "longStationName"):
        if a[key] != b[key]:
            problems.append(f"{key} differs")
    for key, tolerance in COMPARED.items():
        if (key in a) != (key in b):
            problems.append(f"{key} in one message only")
        elif key in a:
            x, y = a[key], b[key]
            missing_x, missing_y = x == MISSING, y == MISSING
            if x.shape != y.shape:
                problems.append(f"{key}: {x.shape} against {y.shape} values")
            elif (missing_x != missing_y).any() or (np.abs(x - y)[~missing_x] > tolerance).any():
                worst = int(np.argmax(np.where(missing_x, 0, np.abs(x - y))))
                problems.append(f"{key}[{worst}]: {x[worst]} against {y[worst]}")
    return problems


def export_name(path):
    folder, name = os.path.split(path)
    return os.path.join(folder, name.upper() + ".BUF")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--iwv", help="water-vapour data file (code 594811068)")
    parser.add_argument("--brt", help="brightness-temperature data file (code 666666)")
    parser.add_argument("--out", default=".", help="folder of the messages written here")
    parser.add_argument("--station", default="Test Site", help="station name, as the program's setting")
    parser.add_argument("--compare", action="store_true", help="compare with the program's NAME.BUF")
    parser.add_argument("--samples", type=int, help="encode only the first SAMPLES records (no --compare)")
    args = parser.parse_args()
    failed = False
    for path, read, encode in ((args.iwv, read_iwv, encode_iwv), (args.brt, read_brt, encode_brt)):
        if not path:
            continue
        data = read(path)
        if args.samples is not None:
            data["records"] = data["records"][: args.samples]
        target = os.path.join(args.out, os.path.basename(path) + ".py.BUF")
        start = time.perf_counter()
        encode(data, args.station, target)
        seconds = time.perf_counter() - start
        print(f"{os.path.basename(path)}: {len(data['records'])} samples encoded in {seconds:.3f} s")
        if args.compare:
            problems = compare(export_name(path), target)
            print("  same values as the program's message" if not problems else "  " + "; ".join(problems))
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
