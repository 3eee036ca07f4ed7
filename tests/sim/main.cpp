// radiometer-sim: a simulated radiometer on a pseudo-terminal, speaking the two-wire block
// protocol, so that the program can be run against it without an instrument.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "sim/AzimuthDrive.h"
#include "sim/InstrumentOptions.h"
#include "sim/PtyIo.h"
#include "sim/RadiometerSim.h"
#include "sim/RetrievalWriter.h"
#include "sim/TcpServer.h"

namespace {

// Set by the handler and polled by the loop in main. A volatile sig_atomic_t is a type that a
// signal handler may write, and the shutdown itself, which takes locks and joins work that a
// handler must not touch, stays in normal code.
volatile sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

// Prints to standard output both for --help and for a command line that main cannot take; main
// chooses the exit status. The text is one string joined from adjacent literals, so each piece
// needs its own line end, except the last, which gets it from puts. A new option has to be added
// here and in the parsing chain of main.
void Usage() {
    std::puts(
        "usage: radiometer-sim [--model N] [--link PATH] [--customer TEXT] [--gps] [--measuring] [--slave] "
        "[--fast] [--sample-interval S] [--file-period S] [--calibrate N] [--end-after N] [--sensors] "
        "[--contents HEX] [--varying] "
        "[--no-wind] "
        "[--no-products] [--no-averaging] "
        "[--write-retrievals DIR] [--scan LIST] [--sky-scan GRID] [--azimuth-scan SCAN] [--scan-count N] "
        "[--scan-products HEX] [--vanish-after S [--return-after S]] [--cold-load-fails] "
        "[--azimuth-positioner] [--sun-azimuth DEG] [--azimuth-drive] [--file-disk DIR [--file-faults "
        "LIST]]\n"
        "       [--verbose]\n"
        "       [--white-noise SIGMA[,SIGMA...]] [--noise-seed N] [--nist-channel C]\n"
        "       [--tcp PORT [--tcp-refuse] [--tcp-occupied ADDR] [--tcp-files DIR]]\n"
        "  Serves a simulated radiometer (two-wire line) on a new pseudo-terminal and prints its path.\n"
        "  --model N      instrument model code 1..19 (default 3)\n"
        "  --link PATH    also make PATH a symbolic link to the pseudo-terminal\n"
        "  --customer T   customer text of the configuration reply\n"
        "  --gps          the instrument reports an active GPS receiver and a position\n"
        "  --file-disk DIR  the radiometer PC's disk for the serial file commands: DIR/DATA, DIR/SYSTEM\n"
        "                 and DIR/ROOT (created) are the data, system and root directories; an\n"
        "                 upload is written as it comes, under its name; G1 gives a listed file's size\n"
        "  --file-faults LIST  faults of those commands, comma-separated: silent (no answer),\n"
        "                 short-block / long-block (a block reply a byte short or long),\n"
        "                 drop-line-after=N (the line fails after block N of every copy, until the\n"
        "                 next other command), bad-names (names that climb out or hold a control\n"
        "                 character), count-extra=N, long-listing=N (N more names), changed-list (a\n"
        "                 file appears after each listing), purge-busy=N, purge-busy-forever\n"
        "  --measuring    the instrument reports a running measurement\n"
        "  --slave        the instrument answers data packages as the slave of a pair (housekeeping\n"
        "                 and brightness temperatures, no surface sensors or infrared); run a second\n"
        "                 simulator with it on the program's slave port, e.g. --slave --contents 28\n"
        "  --fast         a new sample for every data-package request, however fast they come (sample\n"
        "                 times then run ahead of the clock); without it a sample falls due once per\n"
        "                 sample interval of the running definition (1 s when none was sent)\n"
        "  --sample-interval S  the sample interval of the measurement found running (--measuring)\n"
        "                 until the program sends a definition, 1 to 3600 s (default 1); with --fast\n"
        "                 a day of samples then takes fewer requests\n"
        "  --file-period S  the instrument starts a new data file whenever the sample time passes a\n"
        "                 whole multiple of S seconds (0: one file per measurement); without it, the\n"
        "                 period of the definition the program sent (\"New File Every\"), one hour\n"
        "                 until one is sent. Sample time, so with --fast the files follow fast too\n"
        "  --calibrate N  every N samples the instrument runs its next calibration by itself (gain,\n"
        "                 noise, sky tipping in turn)\n"
        "  --cold-load-fails  an absolute calibration started by the host ends with no response to\n"
        "                 the cold load (it otherwise runs to the offer to save its results)\n"
        "  --end-after N  the instrument ends its measurement by itself after N samples and waits\n"
        "                 for the host's confirmation\n"
        "  --sensors      every sample carries all sensor blocks besides the brightness temperatures:\n"
        "                 housekeeping, surface meteorology with wind, infrared, boundary-layer scan\n"
        "                 and detector voltages (contents 0x9868), with values that vary (--varying);\n"
        "                 a boundary-layer scan runs over ten elevation angles from 90 to 4.2 degrees\n"
        "  --contents HEX the data blocks of every sample as the contents word (default 0x20, the\n"
        "                 brightness temperatures): 0x08 housekeeping, 0x40 infrared, 0x800\n"
        "                 boundary-layer scan, 0x1000 surface meteorology, 0x8000 detector voltages\n"
        "  --varying      values follow a slowly changing day (pressure, temperature, humidity,\n"
        "                 wind, clouds and rain, sky temperature, receiver and target temperatures,\n"
        "                 voltages) instead of staying constant or rising by 0.1 K a sample; the\n"
        "                 brightness temperatures come from a radiative model of that sky (water-\n"
        "                 vapour line, oxygen band, cloud liquid) with a receiver's noise, the\n"
        "                 housekeeping status word is a sound receiver's and the group status\n"
        "                 reports the day's values and rain also while no measurement runs\n"
        "  --no-wind      the surface-sensor block reports no wind sensors (configuration byte 0)\n"
        "  --no-products  the running measurement derives no products and names no retrieval file:\n"
        "                 brightness temperatures only\n"
        "  --no-averaging the status block asks the host to average nothing: every product has a\n"
        "                 value in every sample (with --fast every history fills at the samples' pace)\n"
        "  --write-retrievals DIR\n"
        "                 first writes the linear water-vapour and liquid-water-path retrievals the\n"
        "                 model's channels allow into DIR (the program's RETRIEVALS folder) under the\n"
        "                 names the measurement status reports (IWV/IWV_TEST.RET, LWP/LWP_TEST.RET),\n"
        "                 and has its measurements derive the attenuation as well; for a profiler also\n"
        "                 a temperature-profile retrieval (TPROFILE_TROP/TPT_TEST.RET) and a\n"
        "                 humidity-profile retrieval (HPROFILE/HPT_TEST.RET), and its measurements\n"
        "                 then make tropospheric temperature and humidity profiles, with a\n"
        "                 liquid-water-profile retrieval (LWP/LWM_TEST.RET) liquid-water profiles;\n"
        "                 with scans (--sensors) also a boundary-layer retrieval\n"
        "                 (TPROFILE_BL/TPB_TEST.RET) and boundary-layer temperature profiles;\n"
        "                 with --varying or --sensors they are fitted to the modelled sky, so that\n"
        "                 they give back its water vapour, liquid water and temperatures\n"
        "  --scan LIST    the samples point at these elevations in turn (degrees, comma-separated,\n"
        "                 e.g. 90,30,19.2), an elevation scan; without it every sample looks at the\n"
        "                 zenith. The angle word of each sample carries its elevation and azimuth\n"
        "  --vanish-after S\n"
        "                 S seconds after the start the device vanishes, as an unplugged adapter does:\n"
        "                 the pseudo-terminal is closed, and the program's port with it\n"
        "  --return-after S\n"
        "                 S seconds after vanishing (default 10) the device returns as a new\n"
        "                 pseudo-terminal behind the same --link path (which the option needs); the\n"
        "                 instrument's measurement ran on meanwhile\n"
        "  --sky-scan ELMIN,ELMAX,ELSTEP,AZMIN,AZMAX,AZSTEP\n"
        "                 a scanning measurement of 2D sky maps (e.g. 9,90,9,0,350,10): one sample per\n"
        "                 grid position, azimuth column by column with the elevation sweeping up and\n"
        "                 down (the zenith once); the last sample of each map carries the 0x2000 block.\n"
        "                 Values depend on the direction (slant path, a moist sector round 120 degrees).\n"
        "                 Grids beyond what the program takes (a step of 0, more than 2,500 cells) are\n"
        "                 sent as given. Repeatable with --azimuth-scan: the scans run in turn\n"
        "  --azimuth-scan EL,AZMIN,AZMAX,AZSTEP\n"
        "                 an azimuth scan at one elevation (e.g. 30,0,350,10), closed by the 0x4000\n"
        "                 block; then the next scan starts at AZMIN again. A general-scan definition\n"
        "                 the program sends replaces both\n"
        "  --scan-count N the count the closing blocks report, whatever the scan's positions\n"
        "  --scan-products HEX  the products the closing blocks report (bits 0 IWV, 1 LWP, 2 infrared;\n"
        "                 default 7)\n"
        "  --azimuth-positioner  the instrument reports an azimuth positioner of its own (it also runs\n"
        "                 the azimuth scan across the Sun: Sun at 200 degrees, zero turned by 3 degrees)\n"
        "  --sun-azimuth DEG  where the Sun stands for a scan over TCP/IP, whose sweep the host\n"
        "                 drives from its own Sun position: give the azimuth its window shows\n"
        "  --azimuth-drive\n"
        "                 also serves an external azimuth drive controller on a second pseudo-terminal\n"
        "                 (its path is printed; map it to the program's azimuth drive port)\n"
        "  --white-noise SIGMA[,SIGMA...]\n"
        "                 while a constant-angle definition the program sent points at a calibration\n"
        "                 target (-90 degrees: the internal load; 0 degrees: a liquid-nitrogen target in\n"
        "                 front), its brightness temperatures are the target's temperature with seeded\n"
        "                 white noise of SIGMA K (one value per channel, the last for the rest); without\n"
        "                 it the receiver's own noise of about 0.25 K\n"
        "  --noise-seed N the seed of that noise (default 1): the same seed gives the same samples\n"
        "  --nist-channel C  channel C (1 = the first) of a target's samples carries the 1000-point test\n"
        "                 series of NIST SP 1065 (x_k, k the sample of the measurement, mod 1000) unchanged\n"
        "  --verbose      print every command and block answer as it happens\n"
        "  --tcp PORT     also serve the instrument as its radiometer PC on TCP 127.0.0.1:PORT (0: a free\n"
        "                 port), one request per connection; --tcp-refuse answers every request with\n"
        "                 \"access refused\", --tcp-occupied ADDR with \"held by the client ADDR\";\n"
        "                 --tcp-files DIR holds the radiometer PC's disks (DIR/C, DIR/D; default: a\n"
        "                 temporary folder with a few sample files in C:\\Meas)\n"
        "  A satellite-tracking definition sent by the program asks for the tracking data after its\n"
        "  first sample (and again every tracking period), follows the first satellite of the list\n"
        "  it is sent, and ends when the program has no navigation data for it.");
}

// "90,30,19.2": elevations in degrees; false when an item is no number in -90..90.
bool Parse_Elevations(const std::string& text, std::vector<float>& out) {
    // Start of the current item. It moves to one past the comma, or one past the end of the text
    // after the last item, which is what ends the loop.
    std::size_t at = 0;
    // The comparison includes the end of the text so that an empty last item is still looked at:
    // in "90," the second pass starts at 3, the length, finds an empty item and refuses the list.
    // An empty text is refused in the same way on the first pass.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        char* end = nullptr;
        const double v = std::strtod(item.c_str(), &end);
        // The terminator test refuses trailing characters such as the "x" of "30x". The range is
        // written as a negated "inside" test because strtod also reads "nan", for which every
        // comparison is false; testing for "outside" would let it through. Items before the bad
        // one stay in out, so a caller must not use the list after false.
        if (item.empty() || *end != '\0' || !(v >= -90.0 && v <= 90.0)) return false;
        out.push_back(static_cast<float>(v));
        at = comma + 1;
    }
    return !out.empty();
}

// A whole number of seconds from lo to hi, nothing else in the text.
bool Parse_Seconds(const char* text, long lo, long hi, long& out) {
    char* end = nullptr;
    // strtol gives the nearest limit of long when the number overflows, and the range test then
    // refuses it as long as lo and hi lie inside those limits. An end equal to text means that no
    // digits were found, and "60s" fails because end stops at the "s". out is written even when
    // the result is false.
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= lo && out <= hi;
}

// Makes link a symbolic link to path, replacing the one there in a single step (a program that
// opens the link meanwhile finds the old or the new device, never none).
void Point_Link(const std::string& link, const std::string& path) {
    // The new link is made beside the old one because symlink cannot replace an existing name,
    // while rename can, in one step, within the same file system.
    const std::string fresh = link + ".new";
    // A ".new" left by an interrupted run would make symlink fail. Usually there is none, so the
    // result is ignored.
    unlink(fresh.c_str());
    // rename runs only when the fresh link exists. A failure is reported and the caller goes on;
    // the pseudo-terminal can still be reached by its own path.
    if (symlink(path.c_str(), fresh.c_str()) != 0 || rename(fresh.c_str(), link.c_str()) != 0)
        std::perror("radiometer-sim: link");
}

}  // namespace

// Reads all options first, then sets up the instrument, serves it on the pseudo-terminal, and adds
// the TCP server and the azimuth drive when asked for. After that this thread only watches the
// clock, the stop flag and the log. The exit status is 2 for a command line it cannot take, 1 when
// the setup fails and 0 after the main loop has ended.
int main(int argc, char** argv) {
    sim::Instrument_Options o;
    std::string link;
    bool verbose = false;
    // In seconds. A negative vanishAfter means that the device stays; returnAfter counts from the
    // vanishing and has no effect without it.
    double vanishAfter = -1, returnAfter = 10;
    sim::TcpOptions tcp;
    bool azimuthDrive = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Tcp_Option moves i past a value itself, so this branch has nothing left to do. The
        // options below that need a value also test i + 1 < argc; one that stands last without its
        // value therefore matches no branch and ends in the usage text.
        if (sim::Tcp_Option(argc, argv, i, tcp)) {
        } else if (a == "--model" && i + 1 < argc) {
            // Text that is no number gives 0, which the range check after the loop refuses.
            o.Model = std::atoi(argv[++i]);
        } else if (a == "--link" && i + 1 < argc) {
            link = argv[++i];
        } else if (a == "--file-disk" && i + 1 < argc) {
            o.File_Disk = argv[++i];
        } else if (a == "--file-faults" && i + 1 < argc) {
            std::string bad;
            if (!sim::Parse_File_Faults(argv[++i], o.File_Faults, bad)) {
                std::fprintf(stderr, "radiometer-sim: --file-faults does not know \"%s\"\n", bad.c_str());
                return 2;
            }
        } else if (a == "--write-retrievals" && i + 1 < argc) {
            o.Retrieval_Dir = argv[++i];
        } else if (a == "--customer" && i + 1 < argc) {
            o.Customer = argv[++i];
        } else if (a == "--gps") {
            o.Gps = true;
        } else if (a == "--measuring") {
            o.Measuring = true;
        } else if (a == "--slave") {
            o.Slave = true;
        } else if (a == "--calibrate" && i + 1 < argc) {
            o.Calibrate_Every = std::atoi(argv[++i]);
        } else if (a == "--cold-load-fails") {
            o.Cold_Load_Fails = true;
        } else if (a == "--fast") {
            o.Fast = true;
        } else if (a == "--sample-interval" && i + 1 < argc) {
            if (!Parse_Seconds(argv[++i], 1, 3600, o.Sample_Interval)) {
                std::fprintf(stderr, "radiometer-sim: --sample-interval wants seconds from 1 to 3600\n");
                return 2;
            }
        } else if (a == "--file-period" && i + 1 < argc) {
            // The upper limit is 366 days of 86,400 s, the 31,622,400 named in the message. Zero
            // is let through because it asks for one file per measurement.
            if (!Parse_Seconds(argv[++i], 0, 366L * 86400, o.File_Period)) {
                std::fprintf(stderr, "radiometer-sim: --file-period wants seconds from 0 to 31622400\n");
                return 2;
            }
        } else if (a == "--end-after" && i + 1 < argc) {
            o.End_After = std::atoi(argv[++i]);
        } else if (a == "--sensors") {
            // The sum of the blocks in the usage text: 0x8000 + 0x1000 + 0x800 + 0x40 + 0x20 +
            // 0x08. Options act in the order given, so a later --contents replaces this word but
            // leaves the varying values on, while an earlier one is overwritten here.
            o.Contents = 0x9868;
            o.Varying = true;
        } else if (a == "--contents" && i + 1 < argc) {
            // Base 16 with or without a leading 0x: "28" and "0x28" both give 40, that is 0x20 +
            // 0x08, brightness temperatures and housekeeping.
            o.Contents = std::strtol(argv[++i], nullptr, 16);
        } else if (a == "--varying") {
            o.Varying = true;
        } else if (a == "--no-wind") {
            o.No_Wind = true;
        } else if (a == "--no-products") {
            o.No_Products = true;
        } else if (a == "--no-averaging") {
            o.No_Averaging = true;
        } else if (a == "--scan" && i + 1 < argc) {
            // The elevations are appended, so a second --scan lengthens the list instead of
            // replacing it.
            if (!Parse_Elevations(argv[++i], o.Scan)) {
                std::fprintf(stderr,
                             "radiometer-sim: --scan wants elevations from -90 to 90, e.g. 90,30,19.2\n");
                return 2;
            }
        } else if (a == "--vanish-after" && i + 1 < argc) {
            // Text that is no number gives 0 here, and 0 counts as a time: the device then
            // vanishes on the first pass of the main loop.
            vanishAfter = std::atof(argv[++i]);
        } else if (a == "--return-after" && i + 1 < argc) {
            returnAfter = std::atof(argv[++i]);
        } else if (a == "--white-noise" && i + 1 < argc) {
            if (!sim::Parse_Noise(argv[++i], o.Noise.Sigma)) {
                std::fprintf(stderr, "radiometer-sim: --white-noise wants K from 0 to 100, e.g. 0.2,0.1\n");
                return 2;
            }
        } else if (a == "--noise-seed" && i + 1 < argc) {
            o.Noise.Seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--nist-channel" && i + 1 < argc) {
            // Channels count from 1 on the command line and from 0 inside: "1" is stored as 0.
            o.Noise.Nist_Channel = std::atoi(argv[++i]) - 1;
        } else if (a == "--verbose") {
            verbose = true;
        } else if ((a == "--sky-scan" || a == "--azimuth-scan") && i + 1 < argc) {
            // Only the chosen side of the conditional is evaluated, so i moves on by one value
            // although ++i is written twice.
            const std::optional<sim::Scan_Definition> d =
                a == "--sky-scan" ? sim::Parse_Sky_Scan(argv[++i]) : sim::Parse_Azimuth_Scan(argv[++i]);
            if (!d) {
                std::fprintf(stderr, "radiometer-sim: %s wants %s numbers, e.g. %s\n", a.c_str(),
                             a == "--sky-scan" ? "six" : "four",
                             a == "--sky-scan" ? "9,90,9,0,350,10" : "30,0,350,10");
                return 2;
            }
            // Both kinds of scan share one list, which keeps the order of the command line; that
            // is the order in which they take turns.
            o.Sky_Scans.push_back(*d);
        } else if (a == "--scan-count" && i + 1 < argc) {
            o.Scan_Faults.Count = std::atoi(argv[++i]);
        } else if (a == "--scan-products" && i + 1 < argc) {
            // The mask keeps the three product bits that the usage text names: "F" becomes 7 and
            // "8" becomes 0.
            o.Scan_Faults.Products = static_cast<std::uint8_t>(std::strtol(argv[++i], nullptr, 16) & 0x07);
        } else if (a == "--azimuth-positioner") {
            o.Azimuth_Positioner = true;
        } else if (a == "--sun-azimuth" && i + 1 < argc) {
            o.Sun_Azimuth = static_cast<float>(std::atof(argv[++i]));
        } else if (a == "--azimuth-drive") {
            // Only noted here. The drive gets its pseudo-terminal after the radiometer's line and
            // the TCP server are up.
            azimuthDrive = true;
        } else {
            Usage();
            // Asking for help is a success; an unknown option or a missing value is an error that
            // a calling script can see.
            return a == "--help" ? 0 : 2;
        }
    }
    // Checked once after the loop, so it also covers a model that was never given and keeps the
    // default of the options.
    if (o.Model < 1 || o.Model > 19) {
        std::fprintf(stderr, "radiometer-sim: model must be 1..19\n");
        return 2;
    }
    // Has to wait until every option is read, since --link may come after --vanish-after. The
    // later call that points the link at the returned device relies on this check for a path that
    // is not empty.
    if (vanishAfter >= 0 && link.empty()) {
        // The program finds the returned device only by a path that stays the same.
        std::fprintf(stderr, "radiometer-sim: --vanish-after needs --link PATH\n");
        return 2;
    }
    // Built before it is served: all options are applied to the instrument first, so that the
    // first command from the host already meets the configured one.
    sim::RadiometerSim radiometer(o.Model, sim::LineMode::TwoWire);
    {
        // The inner block ends the lock on the instrument before anything is served; held any
        // longer, by this thread, it would keep out other threads that need the instrument.
        std::string error;
        if (!sim::Set_Up_Instrument(radiometer.Inst(), o, error)) {
            std::fprintf(stderr, "radiometer-sim: %s\n", error.c_str());
            return 1;
        }
        // Nobody asks for the commands later; kept, they would grow for as long as it runs.
        std::lock_guard<std::recursive_mutex> lock(radiometer.Inst().Mutex);
        radiometer.Inst().KeepCommands = false;
        if (!o.Retrieval_Dir.empty())
            std::printf("radiometer-sim: retrievals written below %s\n", o.Retrieval_Dir.c_str());
    }
    // The radiometer takes ownership in Serve below and io is null from then on. Whatever is
    // needed from it, the path and the log connection, has to be dealt with before the move.
    auto io = std::make_unique<sim::PtyIo>();
    if (!io->Ok()) {
        std::perror("radiometer-sim: pseudo-terminal");
        return 1;
    }
    const std::string path = io->SlavePath();
    // A link left over from an earlier run is replaced, not treated as an error.
    if (!link.empty()) Point_Link(link, path);
    // A log records from the start, and here only the verbose loop below empties it. Without
    // --verbose the entries would pile up for the whole run, so recording is settled before the
    // line is connected to the log.
    radiometer.Log().SetRecording(verbose);
    io->SetLog(&radiometer.Log());
    radiometer.Serve(std::move(io));
    std::printf("radiometer-sim: model %d, two-wire line on %s\n", o.Model, path.c_str());
    // Names the link when there is one, because that path stays valid when the device returns on
    // another pseudo-terminal.
    std::printf("radiometer-sim: map it with  ORLENTA_COMPORTS=\"COM1=%s\"  (or a ComPorts.map line)\n",
                link.empty() ? path.c_str() : link.c_str());
    // Works on the same instrument and log as the serial line, so a command that comes by either
    // way changes the state that the other one sees. It keeps references to both, so it must be
    // declared after radiometer, which makes it go first when main ends.
    sim::TcpServer server(radiometer.Inst(), radiometer.Log());
    // Without --tcp the port stays -1, nothing is started and the result is true; false means that
    // a port was asked for and could not be served.
    if (!sim::Start_Tcp(server, tcp)) {
        std::perror("radiometer-sim: TCP port");
        return 1;
    }
    // Declared outside the condition so that it lives until main ends. Without --azimuth-drive it
    // is never given a line to serve.
    sim::AzimuthDrive drive;
    if (azimuthDrive) {
        auto driveIo = std::make_unique<sim::PtyIo>();
        if (driveIo->Ok()) {
            // The path is printed before the move, after which driveIo is null.
            std::printf("radiometer-sim: azimuth drive on %s\n", driveIo->SlavePath().c_str());
            drive.Serve(std::move(driveIo));
        }
    }
    // Output to a pipe or file is held back in a buffer. Without this flush a script waiting for
    // the printed path would not get it while the loop below runs; the later flushes serve the
    // same purpose.
    std::fflush(stdout);

    // From here on an interrupt or a termination request ends the loop and runs the orderly
    // shutdown below. Before this point such a signal has its default effect and ends the process
    // at once.
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    // The device's life: present, vanished, present again (a new pseudo-terminal).
    enum class Device { Present, Vanished, Returned } device = Device::Present;
    // Taken after the setup, so --vanish-after counts from the time the device is being served,
    // not from the launch. The steady clock keeps the intervals right when the system time is
    // changed.
    const auto start = std::chrono::steady_clock::now();
    auto seconds_since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    // The value is only a start: it is set again on vanishing, before the return is timed from it.
    auto vanished_at = start;
    while (!gStop) {
        // Sets the pace of everything below: a stop request, a vanishing or a return is noticed up
        // to about 100 ms late, never early.
        usleep(100000);
        // The test for a non-negative time is needed because any elapsed time is at least -1;
        // without it the device would vanish at once when the option is absent. The state never
        // becomes Present again, so this happens once per run.
        if (device == Device::Present && vanishAfter >= 0 && seconds_since(start) >= vanishAfter) {
            // Only the serial line goes away. The TCP server and the azimuth drive are not touched
            // and keep running.
            radiometer.Vanish();
            device = Device::Vanished;
            // The return is timed from here: with --vanish-after 20 --return-after 5 the line
            // closes about 20 s after the start and is back at about 25 s.
            vanished_at = std::chrono::steady_clock::now();
            std::printf("radiometer-sim: the device vanished (%s closed)\n", path.c_str());
            std::fflush(stdout);
        } else if (device == Device::Vanished && seconds_since(vanished_at) >= returnAfter) {
            // A new pseudo-terminal may get another path than the first, which is why the program
            // has to find it through the link.
            auto back = std::make_unique<sim::PtyIo>();
            if (!back->Ok()) {
                std::perror("radiometer-sim: pseudo-terminal");
                // Leaves the loop, not the function, so the servers are still stopped and the link
                // is removed.
                break;
            }
            const std::string newPath = back->SlavePath();
            // The log was attached to the first pseudo-terminal only; without this call the
            // traffic of the new one would not be connected to it.
            back->SetLog(&radiometer.Log());
            // Served before the link names it, so that the program finds it answering.
            radiometer.Serve(std::move(back));
            Point_Link(link, newPath);
            device = Device::Returned;
            std::printf("radiometer-sim: the device returned on %s (%s)\n", newPath.c_str(), link.c_str());
            std::fflush(stdout);
        }
        // Without --verbose nothing is recorded and there is nothing to print. With it, each pass
        // takes out the whole log but prints only the notes; bytes and line edges are dropped with
        // the rest.
        if (!verbose) continue;
        // Printed entries leave the log, so that a long run keeps it small.
        for (const sim::WireEntry& e : radiometer.Log().Take())
            if (e.What == sim::WireEntry::Note) std::printf("%10.1f ms  %s\n", e.Ms, e.Text.c_str());
        std::fflush(stdout);
    }
    // The TCP server stops first because it works on the radiometer's instrument.
    server.Stop();
    radiometer.Stop();
    // Removes the link itself, not what it points to, once nothing answers behind it any more.
    // This also clears a link left pointing at a closed device when the run ends between vanishing
    // and return.
    if (!link.empty()) unlink(link.c_str());
    return 0;
}
