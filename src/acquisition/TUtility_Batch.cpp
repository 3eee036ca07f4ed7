// Batch and definition transfer of the utility worker (code 33): the radiometer's definitions are
// removed, the repetition count is sent, every accepted definition is transferred field by field
// after "J7" with a readable trace in "COM.LOG", and the list of definition names follows.
//
// Every frame of a transfer is built, and every definition file read, before "J7" goes out: the
// radiometer counts the frames it was announced, so a definition that cannot be sent whole must
// be found before anything is announced, never half-way through.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

#include "acquisition/TUtility.h"
#include "base/Notices.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/RetrievalSet.h"
#include "tcp/EthernetCom.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kTraceContext = "SerialCommunication.cpp --> Radiometer::Transfer_MBF";
constexpr const char* kFileContext = "Utility --> TUtility::Transfer_MBF";
// Entries of the default text table: a batch entry or a single definition file that is missing;
// a definition that does not fit the transfer.
constexpr int kMissingBatchEntryText = 354;
constexpr int kMissingDefinitionText = 355;
// These text numbers double as values of Transfer_Refusal, so they have to stay positive:
// Batch_Sent shows a text for values above zero, takes a negative value as already reported, and
// reads zero as no refusal.
constexpr int kUnsendableDefinitionText = 353;
// The transfer's scan and frame tables, the kept angle lists of a profile retrieval, and the
// profile angles of RAD.
constexpr int kMaxScanTable = 256;
constexpr int kMaxRetrievalAngles = 21;
// The two retrieval lists can hold up to 21 angles each, so their merged list can reach 42.
// Build_Definition therefore checks this limit after merging, and the later copies into
// RAD.Profile_Angles rely on that check.
constexpr int kMaxProfileAngles = 40;
// Default tipping angles when only a boundary-layer scan is recorded.
constexpr float kDefaultScanAngles[6] = {90.0f, 42.0f, 30.0f, 19.2f, 10.2f, 5.4f};

// The leading numbers of the items of the definition window's lists that definition files store
// by item index: integration times per product slot (seconds; the reserved slot 5 has none),
// and the time shift, humidity threshold, file period and calibration lists.
const std::vector<int> kIntegration[13] = {
    {1, 2, 5, 10, 15, 20, 30, 60},
    {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600},
    {1, 2, 5, 10, 15, 20, 30, 60},
    {1, 2, 5, 10, 15, 20, 30, 60},
    {1, 2, 5, 10, 15, 20, 30, 60},
    {},
    {1, 2, 5, 10, 20, 30, 60, 120, 200, 300, 600},
    {1, 2, 5, 10, 20, 30, 60, 120, 200, 300, 600},
    {20, 30, 50, 100, 150, 200, 300, 600},
    {1, 2, 5, 10, 15, 20, 30, 60},
    {1, 2, 5, 10, 15, 20, 30, 60},
    {20, 30, 50, 100, 150, 200, 300, 600},
    {1, 2, 5, 10, 15, 20, 30, 60},
};
const std::vector<int> kHumidThresh = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const std::vector<int> kNewFile = {1, 2, 3, 4, 5, 6, 12};
const std::vector<int> kStCalPerMaster = {1, 2, 3, 5, 10, 15, 20, 30, 60, 120, 240};
const std::vector<int> kRelCalIntTime = {1, 2, 3, 4, 5, 8, 10, 15, 20, 25, 30, 40, 50, 60};
const std::vector<int> kStCalPerNoise = {1, 2, 5, 10, 20, 30, 60, 120, 240, 360, 600};

// The number of a list item; an index outside the list has none (0).
int Item(const std::vector<int>& list, std::int32_t index) {
    // With kHumidThresh, index 4 gives 50, while index 10 or -1 gives 0. The caller sends that 0
    // on like any other value; a bad index does not refuse the definition.
    return index >= 0 && index < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : 0;
}
// The time-shift list: "0 h" to "+12 h", then "-12 h" to "-1 h".
int Time_Shift_Hours(std::int32_t index) {
    if (index >= 0 && index <= 12) return index;
    // The list wraps after its thirteenth entry: index 13 gives -12 and index 24 gives -1.
    if (index >= 13 && index <= 24) return index - 25;
    return 0;
}

using payload::Put_32;
using payload::Put_F32;
using payload::Put_Text;
using payload::Put_U8;

// The part of a path behind its last separator (either kind), at most 100 characters.
std::string File_Name(const std::string& path) {
    // Both separators are searched because definition files may store paths with backslashes
    // whatever the host uses. A path without a separator is taken as the name itself.
    const std::size_t cut = path.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // The cut at 100 characters also keeps the name length that Transfer_MBF writes into the batch
    // header within one byte.
    return name.substr(0, 100);
}
// A path as stored in a definition file, with its separators for this host.
std::string Host_Path(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
// The same path with the first three characters of its file name replaced.
std::string Sibling(const std::string& path, const char* code) {
    const std::size_t cut = path.find_last_of("/\\");
    const std::size_t at = cut == std::string::npos ? 0 : cut + 1;
    std::string s = path;
    // For example "ret/HPC_A.RET" with the code "RHP" becomes "ret/RHP_A.RET". A file name shorter
    // than three characters comes back unchanged, so callers still test whether the sibling
    // exists.
    if (s.size() >= at + 3) s.replace(at, 3, code);
    return s;
}

// Reads the fields of a definition file in order; a field past the end keeps its default.
class Definition_Reader {
  public:
    // The reader borrows the handle and never closes it; Build_Definition keeps ownership through
    // its Closer. The reader holds no position of its own, so each read simply continues where the
    // last one on this handle ended.
    explicit Definition_Reader(int handle) : handle_(handle) {}
    std::int32_t I32(std::int32_t fallback = 0) {
        std::int32_t v = fallback;
        // The four bytes go straight into the variable, so the file has to be in the byte order of
        // the host. The result of the read is not checked: a failed read is meant to leave the
        // fallback in place.
        FileStore.safe_read(kFileContext, &v, 4, 1, handle_);
        return v;
    }
    float F32(float fallback = 0) {
        float v = fallback;
        FileStore.safe_read(kFileContext, &v, 4, 1, handle_);
        return v;
    }
    void Raw(Bytes& out, int n) {
        for (int i = 0; i < n; ++i) {
            // Starting each byte at zero means that a file ending early still yields exactly n
            // bytes, so the frame keeps its fixed length.
            std::uint8_t b = 0;
            FileStore.safe_read(kFileContext, &b, 1, 1, handle_);
            out.push_back(b);
        }
    }
    // A text: int32 length with the zero, then the characters and the zero.
    std::string Text() {
        // At the end of the file the length falls back to 0 and the text is empty; a negative
        // length also gives an empty text. The loop has its own upper bound, so a damaged length
        // cannot keep it running or fill the memory.
        const std::int32_t length = I32();
        std::string s;
        for (std::int32_t i = 0; i < length && i < 100000; ++i) {
            char c = 0;
            if (!FileStore.safe_read(kFileContext, &c, 1, 1, handle_)) break;
            // Zero bytes are dropped wherever they stand but still count towards the length, which
            // leaves the file position behind the terminator and ready for the next field.
            if (c != 0) s += c;
        }
        return s;
    }

  private:
    int handle_;
};

// The trace of a transfer ("COM.LOG").
class Trace {
  public:
    // The mode "w+b" empties an existing file, so the trace holds the latest transfer alone. When
    // the file cannot be opened, the handle stays negative, Line does nothing, and the transfer
    // goes on without a trace.
    void Open(const std::string& path) { handle_ = FileStore.safe_open(kTraceContext, path, "w+b"); }
    void Close() {
        if (handle_ >= 0) FileStore.safe_close(handle_);
        // Resetting the handle lets Close run twice, once by Transfer_MBF and again by the
        // destructor, without closing a handle that may meanwhile belong to another file.
        handle_ = -1;
    }
    void Line(const std::string& text) {
        if (handle_ >= 0) FileStore.safe_write(kTraceContext, text.data(), 1, text.size(), handle_);
    }
    // Covers the early returns of Transfer_MBF when a definition is refused, so that the trace up
    // to the failing definition is closed properly.
    ~Trace() { Close(); }

  private:
    int handle_ = -1;
};

const char* YesNo(std::int32_t v) {
    return v ? "YES" : "NO";
}

}  // namespace

// One definition, read and turned into its thirteen frames.
struct Definition_Frames {
    // Frames 1 and 2 of a transfer are "J7" and the batch header, which belong to the whole batch.
    // This list and the steps run in parallel: the same index names the same frame, so a frame
    // added to one needs an entry in the other.
    std::vector<Bytes> frames;         // frames 3 to 15
    std::vector<std::string> steps;    // progress step of each frame ("" for none)
    std::vector<float> profileAngles;  // the profile angles of frame 15
    // These flags travel in the last frame and are also copied into RAD with the profile angles
    // once the definition has been transferred.
    std::int32_t hpcFlag = 0, tpbFlag = 0;
};

namespace {

// The values are positions: they index the thirteen product flags in file order, the retrieval
// names and kIntegration. Reordering the names would silently assign flags and integration times
// to the wrong products.
enum Product_Slot { sLWP = 0, sIWV, sATN, sHKD, sSPC, sReserved, sHPC, sTPT, sTPB, sMET, sIRR, sBLB, sBRT };

// Reads one definition file and builds its frames, writing the trace; false when the definition
// does not fit the transfer (it is then not sent at all).
bool Build_Definition(const std::string& path, Trace& trace, Definition_Frames& out) {
    // The file carries no field tags, so a value is known by its position alone. Each field
    // present has to be read in file order, even one that is not sent; a read left out or added
    // shifts everything behind it. The frames are filled along the way but put in sending order at
    // the end.
    const int handle = FileStore.safe_open(kFileContext, Host_Path(path), "rb");
    if (handle < 0) return false;
    // The function has many early returns for definitions that do not fit; the local object closes
    // the file on each of them.
    struct Closer {
        int h;
        ~Closer() { FileStore.safe_close(h); }
    } closer{handle};
    FileStore.safe_seek(handle, 12, 0);
    Definition_Reader f(handle);

    // Products, start conditions, retrieval and file names, integration times.
    std::int32_t flag[13];
    for (std::int32_t& v : flag) v = f.I32();
    // The housekeeping flag has an enable bit above a 28-bit value. 0x10000005 is sent as 5, while
    // 0x00000005, without the enable bit, is sent as 0. The other products send their flag as
    // stored.
    const std::int32_t hkd = (flag[sHKD] & 0x10000000) ? (flag[sHKD] & 0x0FFFFFFF) : 0;
    std::int32_t sent[13];
    std::copy(std::begin(flag), std::end(flag), sent);
    sent[sHKD] = hkd;
    // Declarators in one declaration are initialised from left to right, so these three reads
    // follow the file order. The same calls written as arguments of one function would have no
    // such guaranteed order.
    const std::int32_t startTrigger = f.I32(), frameTrigger = f.I32(), framePeriod = f.I32();
    if (startTrigger == 0)
        trace.Line("MDF start trigger time condition : Use Trigger Time / Date\r\n");
    else if (startTrigger == 1)
        trace.Line("MDF start trigger time condition : Ignore Date\r\n");
    else if (startTrigger == 2)
        trace.Line("MDF start trigger time condition : Ignore Hour\r\n");
    else
        trace.Line(Sprintf("MDF start trigger time condition : Raster of %d seconds\r\n", startTrigger));
    trace.Line(frameTrigger ? "Scan frame trigger : activated\r\n"
                            : "Scan frame trigger : not activated\r\n");
    trace.Line(Sprintf("Scan frame trigger period : %d seconds\r\n", framePeriod));

    std::string retrieval[13];
    // The file holds a retrieval name only for a product whose flag is exactly 3, so reading one
    // for any other value would swallow the following fields. The boundary-layer slot sTPB below
    // differs and has a name for 3 and above.
    for (int k : {sLWP, sIWV, sATN, sSPC, sHPC, sTPT})
        if (flag[k] == 3) retrieval[k] = f.Text();
    if (flag[sTPB] >= 3) retrieval[sTPB] = f.Text();
    const std::string measFile = f.Text();

    Bytes products;
    for (std::int32_t v : sent) Put_32(products, v);
    trace.Line(Sprintf("Products: %d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\r\n", sent[0], sent[1], sent[2],
                       sent[3], sent[4], sent[5], sent[6], sent[7], sent[8], sent[9], sent[10], sent[11],
                       sent[12]));
    for (int k = 0; k < 13; ++k) {
        if (k == sReserved) continue;
        // An integration index is stored only for active products: housekeeping is active when its
        // masked value is not zero, the others when their flag is 3 or more. This condition
        // decides both what is read and what is sent, so the two stay in step.
        if (k == sHKD ? hkd == 0 : flag[k] < 3) continue;
        // The file stores a list index, the radiometer gets seconds: for slot 0 index 3 becomes
        // 10.
        const int seconds = Item(kIntegration[k], f.I32());
        Put_32(products, seconds);
        trace.Line(Sprintf("Integrationszeit (%d): %d\r\n", k, seconds));
    }
    trace.Line("Messfilename: " + measFile + "\r\n");
    // The three start values were read before the retrieval names but form their own frame behind
    // the products. The frame order is set by out.frames, not by the order of reading.
    Bytes start;
    Put_32(start, startTrigger);
    Put_32(start, frameTrigger);
    Put_32(start, framePeriod);
    Bytes name;
    Put_Text(name, measFile);

    // Time and termination.
    Bytes timing;
    const std::int32_t utc = f.I32();
    Put_32(timing, utc);
    trace.Line(Sprintf("UTC Flag: %d\r\n", utc));
    // The time shift is in the file, and in the frame, only when the flag is 0. Index 14 stands
    // for -11 hours and is sent as -39600 seconds.
    if (utc == 0) {
        const std::int32_t shift = 3600 * Time_Shift_Hours(f.I32());
        Put_32(timing, shift);
        trace.Line(Sprintf("Local Time Shift: %d\r\n", shift));
    }
    const std::int32_t startMode = f.I32();
    Put_32(timing, startMode);
    trace.Line(Sprintf("Meas. Start Flag: %d\r\n", startMode));
    // A start time follows for mode 1 alone; for other modes the next field in the file is already
    // the smoothing value.
    if (startMode == 1) {
        const std::int32_t startTime = f.I32();
        Put_32(timing, startTime);
        trace.Line(Sprintf("Startzeit: %d\r\n", startTime));
    }
    const std::int32_t smoothTS = f.I32();
    Put_32(timing, smoothTS);
    trace.Line(Sprintf("Data Smoothing TS: %d\r\n", smoothTS));
    const float threshold = static_cast<float>(Item(kHumidThresh, f.I32()));
    Put_F32(timing, threshold);
    trace.Line(Sprintf("Feuchteschwellwert: %-.1f\r\n", static_cast<double>(threshold)));
    const std::int32_t termination = f.I32();
    Put_32(timing, termination);
    trace.Line(Sprintf("Terminierung der Messung: %d\r\n", termination));
    // Both branches read and send two values, but with different meaning, so the termination value
    // in front of them is needed to interpret the pair. The file period is turned from a list
    // index into seconds: index 6 is 12 hours, sent as 43200.
    if (termination == 0) {
        const std::int32_t stopMode = f.I32();
        const std::int32_t stop = f.I32();
        Put_32(timing, stopMode);
        Put_32(timing, stop);
        trace.Line(Sprintf("Stop Mode: %d\r\n", stopMode));
        trace.Line(Sprintf("Dauer oder Zeitpunkt: %d\r\n", stop));
    } else {
        const std::int32_t period = 3600 * Item(kNewFile, f.I32());
        const std::int32_t convention = f.I32();
        Put_32(timing, period);
        Put_32(timing, convention);
        trace.Line(Sprintf("Alle Stunden: %d\r\n", period));
        trace.Line(Sprintf("Darstellungs-Mode: %d\r\n", convention));
    }
    const std::int32_t selfSustaining = f.I32();
    Put_32(timing, selfSustaining);
    // One number carries two switches: 3 shows 1 for both, 2 shows 0 here and 1 for the sun. The
    // frame carries the number undivided; the split is for the trace.
    trace.Line(Sprintf("Datensicherungsflag: %d\r\n", selfSustaining % 2));
    trace.Line(Sprintf("Avoid Sun: %d\r\n", selfSustaining / 2));
    // The text still has to be read, because the scanning mode starts right behind it.
    f.Text();  // the measurement name, not sent

    // Scanning.
    Bytes scan;
    const std::int32_t mode = f.I32();
    Put_32(scan, mode);
    static const char* const kModeLines[4] = {
        "Scanning mode: Constant angles\r\n", "Scanning mode: General scanning\r\n",
        "Scanning mode: Satellite tracking\r\n", "Scanning mode: Astro tracking\r\n"};
    // The check guards the index into the four trace lines. A mode outside 0 to 3 is still sent,
    // as a frame with the mode alone, and no scan fields are read for it.
    if (mode >= 0 && mode <= 3) trace.Line(kModeLines[mode]);
    if (mode == 0) {
        const float code = f.F32();
        Put_F32(scan, code);
        trace.Line(Sprintf("konstante Winkel: %9.1f\r\n", static_cast<double>(code)));
    } else if (mode == 1) {
        const std::int32_t n = f.I32();
        // The count is checked before it sizes a table: a negative number converted to size_t
        // would ask for an enormous allocation. The limit also bounds the reading loops, since
        // reads past the end of the file deliver defaults instead of stopping.
        if (n < 0 || n > kMaxScanTable) return false;
        Put_32(scan, n);
        trace.Line(Sprintf("Anzahl der Scandefinitionen: %d\r\n", n));
        static const char* const kTables[6] = {
            "Startwinkel: %-.1f,...,%-.1f\r\n",
            "Stopwinkel: %-.1f,...,%-.1f\r\n",
            "Inkrementalwinkel (Elev.) der Scandefinitionen: %5.1f,...,%5.1f\r\n",
            "Startwinkel (Azimut): %-.1f,...,%-.1f\r\n",
            "Stopwinkel (Azimut): %-.1f,...,%-.1f\r\n",
            "Inkrementalwinkel (Azimut): %-.1f,...,%-.1f\r\n"};
        // The tables are stored and sent column by column: all start angles, then all stop angles,
        // and so on, not scan by scan. Each format in the list has to take exactly two
        // floating-point values, for the first and last entry.
        for (const char* line : kTables) {
            std::vector<float> table(static_cast<std::size_t>(n));
            for (float& v : table) {
                v = f.F32();
                Put_F32(scan, v);
            }
            // An empty vector has no front or back element, so zero entries are traced as 0.0.
            trace.Line(Sprintf(line, n ? static_cast<double>(table.front()) : 0.0,
                               n ? static_cast<double>(table.back()) : 0.0));
        }
        // Copies one integer table from the file to the scan frame. The count has to be checked by
        // the caller, as is done for both n and m, because the lambda uses it directly as a size.
        auto ints = [&](std::int32_t count, const char* line) {
            std::vector<std::int32_t> table(static_cast<std::size_t>(count));
            for (std::int32_t& v : table) {
                v = f.I32();
                Put_32(scan, v);
            }
            trace.Line(Sprintf(line, count ? table.front() : 0, count ? table.back() : 0));
        };
        ints(n, "Samples der Scandefinitionen: %d,...,%d\r\n");
        const std::int32_t m = f.I32();
        if (m < 0 || m > kMaxScanTable) return false;
        Put_32(scan, m);
        trace.Line(Sprintf("Anzahl der Framedefinitionen: %d\r\n", m));
        ints(m, "Startscans: %d,...,%d\r\n");
        ints(m, "Stopscans: %d,...,%d\r\n");
        ints(m, "Wiederholungen der Framedefinitionen: %d,...,%d\r\n");
    } else if (mode == 2) {
        // The tracking parameters pass through byte for byte, 36 here and 40 for mode 3, without
        // being interpreted or traced.
        f.Raw(scan, 9 * 4);
    } else if (mode == 3) {
        f.Raw(scan, 10 * 4);
    }

    // Relative and noise calibrations.
    Bytes relCal;
    const std::int32_t relOn = f.I32();
    Put_32(relCal, relOn);
    trace.Line(Sprintf("Rel. Kal. Aktivierung/Deaktivierung: %d\r\n", relOn));
    if (relOn == 1) {
        // The index selects minutes and the frame carries seconds: index 4 is 10 minutes, sent as
        // 600. The integration time two fields later is also an index but is not multiplied by 60.
        const std::int32_t period = 60 * Item(kStCalPerMaster, f.I32());
        const std::int32_t trigger = f.I32();
        const std::int32_t integration = Item(kRelCalIntTime, f.I32());
        Put_32(relCal, period);
        Put_32(relCal, trigger);
        Put_32(relCal, integration);
        trace.Line(Sprintf("Periode in Sekunden (Rel. Cal.): %d\r\n", period));
        trace.Line(Sprintf("Trigger Mode (Rel. Cal.): %d\r\n", trigger));
        trace.Line(Sprintf("Int Time (Rel. Cal.): %d\r\n", integration));
    }
    Bytes noiseCal;
    const std::int32_t noiseOn = f.I32();
    Put_32(noiseCal, noiseOn);
    trace.Line(Sprintf("Noise Kal. Aktivierung/Deaktivierung: %d\r\n", noiseOn));
    if (noiseOn == 1) {
        const std::int32_t period = 60 * Item(kStCalPerNoise, f.I32());
        Put_32(noiseCal, period);
        trace.Line(Sprintf("Periode in Sekunden (Noise Cal.): %d\r\n", period));
        static const char* const kLines[4] = {
            "Trigger Mode (Noise Cal.): %d\r\n", "Log File (Noise Cal.): %d\r\n",
            "Hum. Profiler (Noise Cal.): %d\r\n", "Temp. Profiler (Noise Cal.): %d\r\n"};
        for (const char* line : kLines) {
            const std::int32_t v = f.I32();
            Put_32(noiseCal, v);
            trace.Line(Sprintf(line, v));
        }
    }

    // Sky tipping: every item is in the file; only an enabled tipping sends them.
    Bytes skyDip;
    const std::int32_t skyOn = f.I32();
    Put_32(skyDip, skyOn);
    trace.Line(Sprintf("Sky-Tipping Master Enable/Disable: %d\r\n", skyOn));
    // These values are read even when tipping is off, because they are present in the file in
    // either case. Putting the reads under the condition below would make the following fields
    // start too early.
    const std::int32_t band1 = f.I32(), band2 = f.I32();
    const std::int32_t angleCount = f.I32();
    if (angleCount < 0 || angleCount > kMaxScanTable) return false;
    std::vector<float> angles(static_cast<std::size_t>(angleCount));
    for (float& a : angles) a = f.F32();
    const float azimuth = f.F32();
    std::int32_t items[14];
    for (std::int32_t& v : items) v = f.I32();
    float thresholds[8];
    for (float& v : thresholds) v = f.F32();
    // A disabled tipping sends its 4-byte flag and nothing more. An enabled one sends 27 values
    // and the angles, four bytes each: with 10 angles that makes 148 bytes.
    if (skyOn != 0) {
        Put_32(skyDip, band1);
        Put_32(skyDip, band2);
        Put_32(skyDip, angleCount);
        for (float a : angles) Put_F32(skyDip, a);
        Put_F32(skyDip, azimuth);
        for (std::int32_t v : items) Put_32(skyDip, v);
        for (float v : thresholds) Put_F32(skyDip, v);
        // Each band value packs two switches, the remainder for the master and the half for the
        // slave: 2 means master off and slave on. The frame carries the packed value.
        trace.Line(Sprintf("Master: F1-Band enabled/disabled: %d\r\n", band1 % 2));
        trace.Line(Sprintf("Slave: F1-Band enabled/disabled: %d\r\n", band1 / 2));
        trace.Line(Sprintf("Master: F2-Band enabled/disabled: %d\r\n", band2 % 2));
        trace.Line(Sprintf("Slave: F2-Band enabled/disabled: %d\r\n", band2 / 2));
        trace.Line(Sprintf("Anzahl Winkel: %d\r\n", angleCount));
        trace.Line(
            Sprintf("Winkel: ...,%-.1f\r\n", angles.empty() ? 0.0 : static_cast<double>(angles.back())));
        trace.Line(Sprintf("Azimut Winkel: %-.1f\r\n", static_cast<double>(azimuth)));
        trace.Line(Sprintf("14 Flags: ...,%d\r\n", items[13]));
        trace.Line(Sprintf("Schwellwerte: ...,%-.4f\r\n", static_cast<double>(thresholds[7])));
    }

    // Further flags.
    Bytes flags3;
    const std::int32_t stopTrigger = f.I32(), smoothHS = f.I32(), tpbRepeat = f.I32();
    Put_32(flags3, stopTrigger);
    Put_32(flags3, smoothHS);
    Put_32(flags3, tpbRepeat);
    // The umlaut is written as a single byte. A hex escape runs on through further hex digits, so
    // it ends here because r is not one; a following letter from a to f would be absorbed into it.
    trace.Line(Sprintf("Flag f\xFCr Data Smoothing HS: %d\r\n", smoothHS));
    trace.Line(Sprintf("TPBL-Periode: %d\r\n", tpbRepeat));

    // The TMR retrieval.
    Bytes tmr;
    f.I32();  // reserved
    const std::int32_t tmrFlag = f.I32();
    Put_32(tmr, tmrFlag);
    trace.Line(Sprintf("Tmr Flag: %d\r\n", tmrFlag));
    std::string tmrPath;
    if (tmrFlag == 3) {
        tmrPath = f.Text();
        MeasDef_Retrievals& set = Definition_Retrievals();
        // The loaded retrieval lives in a shared set that the next load changes. The lock is held
        // until its last value has been copied to the frame and the trace, because s refers to the
        // set itself, not to a copy.
        plat::Lock lock(set.SetLock);
        // A retrieval that cannot be loaded refuses the definition, since its coefficients are
        // part of the frame. The profile retrievals further down are less strict: there a failed
        // load just leaves the angle list empty.
        if (set.fill_Tmr(Host_Path(tmrPath)) != Retrieval_Load::Loaded) return false;
        const Retrieval_Set& s = *set.RetrievalSet;
        const int nf = s.TmrNFreq, na = s.TmrNAng, n = nf * na;
        // Both counts and their product are checked before they serve as loop bounds over the
        // arrays of the set. With 2 frequencies and 3 angles there are n = 6 pairs, and each
        // coefficient array is read for 6 entries.
        if (nf < 0 || na < 0 || nf > rs::TmrMaxFreq || na > rs::TmrMaxAng || n > rs::TmrPairs) return false;
        Put_32(tmr, nf);
        Put_32(tmr, na);
        Put_32(tmr, s.TmrRetType);
        for (int i = 0; i < nf; ++i) Put_F32(tmr, s.TmrFreq[i]);
        for (int i = 0; i < na; ++i) Put_F32(tmr, s.TmrAng[i]);
        for (int i = 0; i < n; ++i) Put_F32(tmr, s.TmrOffset[i]);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < n; ++i) Put_F32(tmr, s.TmrLin[c][i]);
        // Quadratic terms follow for type 1 alone, so the frame length depends on the type sent
        // ahead of them. For 2 frequencies and 3 angles the frame takes 132 bytes without them and
        // 204 with them.
        if (s.TmrRetType == 1)
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < n; ++i) Put_F32(tmr, s.TmrQuad[c][i]);
        auto first = [n](const float* a) { return n > 0 ? static_cast<double>(a[0]) : 0.0; };
        trace.Line(Sprintf("FAnzTmr: %d\r\n", nf));
        trace.Line(Sprintf("AngAnzTmr: %d\r\n", na));
        trace.Line(Sprintf("RetTypeTmr: %d\r\n", s.TmrRetType));
        trace.Line(Sprintf("FTmr: %6.3f, ...\r\n", nf ? static_cast<double>(s.TmrFreq[0]) : 0.0));
        trace.Line(Sprintf("AngsTmr: %6.2f, ...\r\n", na ? static_cast<double>(s.TmrAng[0]) : 0.0));
        trace.Line(Sprintf("OffsetTmr: %6.2f, ...\r\n", first(s.TmrOffset)));
        for (int i = 0; i < 3 * na; ++i)
            trace.Line(Sprintf("SensorLTmr: %6.3f, ...\r\n", first(s.TmrLin[0])));
        if (s.TmrRetType == 1)
            for (int i = 0; i < 3 * na; ++i)
                trace.Line(Sprintf("SensorQTmr: %6.3f, ...\r\n", first(s.TmrQuad[0])));
    }

    // Remaining options (a file may end anywhere from the infrared angle on).
    Bytes flags4;
    const std::int32_t lv0 = f.I32();
    Put_32(flags4, lv0);
    trace.Line(Sprintf("Detector Voltage Recording (*.LV0): %s\r\n", YesNo(lv0)));
    // Unlike the tipping items above, these eight thresholds are in the file only when tipping is
    // enabled, so here the read itself has to depend on the flag.
    if (skyOn != 0) {
        float slave[8];
        for (float& v : slave) {
            v = f.F32();
            Put_F32(flags4, v);
        }
        trace.Line(Sprintf("Schwellwerte: ...,%9.4f\r\n", static_cast<double>(slave[7])));
    }
    // A file that ends before this field gives 90 degrees; the options behind it then fall back to
    // 0, which switches the averager off and leaves the quality value at 0.
    const float irrAngle = f.F32(90.0f);
    Put_F32(flags4, irrAngle);
    trace.Line(Sprintf("IRR constant elevation: %4.1f\xB0\r\n", static_cast<double>(irrAngle)));
    const std::int32_t coupling = f.I32();
    Put_32(flags4, coupling);
    trace.Line(coupling ? "IRR elevation coupling: Yes\r\n" : "IRR elevation coupling: No\r\n");
    const std::int32_t averager = f.I32();
    Put_32(flags4, averager);
    trace.Line(averager ? "Sky Tipping averager: ENABLED\r\n" : "Sky Tipping averager: DISABLED\r\n");
    // The depth is present in the file, and in the frame, only with the averager switched on.
    if (averager != 0) {
        const std::int32_t depth = f.I32();
        Put_32(flags4, depth);
        trace.Line(Sprintf("Averager Depth: %d\r\n", depth));
    }
    const std::int32_t quality = f.I32();
    Put_32(flags4, quality);
    static const char* const kQuality[4] = {
        "Data Quality Management: OFF\r\n", "Data Quality Management: data flagged\r\n",
        "Data Quality Management: low quality data ignored\r\n",
        "Data Quality Management: low and medium quality data ignored\r\n"};
    // The values start at -1, hence the shift by one: -1 selects the first line and 2 the last. A
    // value outside this range is sent but leaves no line in the trace.
    if (quality >= -1 && quality <= 2) trace.Line(kQuality[quality + 1]);
    static const char* const kSwitches[4] = {
        "Remove Interferences: %s\r\n", "Skydip controlled by rain flag: %s\r\n",
        "Blower heater always on: %s\r\n", "Skydip only during night: %s\r\n"};
    for (const char* line : kSwitches) {
        const std::int32_t v = f.I32();
        Put_32(flags4, v);
        trace.Line(Sprintf(line, YesNo(v)));
    }
    trace.Line("F.FCLOSE(MDFstream)\r\n\r\nRetrieval Filenames:\r\n");

    // Retrieval names, with the profile retrievals' angles kept.
    std::vector<std::string> names;
    std::vector<float> hpcAngles, tpbAngles;
    // Returns false only when a loaded retrieval has too many angles. The angles are copied while
    // the lock is held, because another load may replace those in the set. The slot passed in is a
    // position in the retrieval set (3 and 5 below), not a Product_Slot value.
    auto load_angles = [](int slot, const std::string& path, std::vector<float>& angles) {
        MeasDef_Retrievals& set = Definition_Retrievals();
        plat::Lock lock(set.SetLock);
        if (set.fill_retrieval_arrays(slot, Host_Path(path)) != Retrieval_Load::Loaded) return true;
        const Retrieval_Set& s = *set.RetrievalSet;
        const int n = s.NAng[slot];
        // The count is checked before it is used as a range on the angle row; a negative count
        // becomes an empty list in the next step.
        if (n > kMaxRetrievalAngles) return false;
        angles.assign(s.Ang[slot], s.Ang[slot] + std::max(n, 0));
        return true;
    };
    for (int k : {sLWP, sIWV, sATN, sSPC, sHPC, sTPT, sTPB}) {
        // The flags are tested again because the name texts alone do not tell which products are
        // active. Slots with a flag above 3 that had no name in the file drop out through the
        // empty text.
        if (flag[k] < 3 || (k == sATN && flag[k] == 4) || retrieval[k].empty()) continue;
        names.push_back(File_Name(retrieval[k]));
        if (k == sHPC) {
            if (!load_angles(3, retrieval[k], hpcAngles)) return false;
            // A single angle does not count as a profile scan: the flag then stays 0 and the list
            // takes no part in the merge below, although the retrieval name is still sent.
            if (hpcAngles.size() > 1) out.hpcFlag = 1;
            // The companion file is optional. Its name is sent only when it lies beside the
            // retrieval, so its absence does not refuse the definition.
            const std::string rhp = Sibling(retrieval[k], "RHP");
            if (FileStore.safe_exists(kFileContext, Host_Path(rhp))) names.push_back(File_Name(rhp));
        }
        if (k == sLWP) {
            const std::string lwm = Sibling(retrieval[k], "LWM");
            if (FileStore.safe_exists(kFileContext, Host_Path(lwm))) names.push_back(File_Name(lwm));
        }
        if (k == sTPB) {
            if (!load_angles(5, retrieval[k], tpbAngles)) return false;
            out.tpbFlag = 1;
        }
    }
    if (tmrFlag == 3 && FileStore.safe_exists(kFileContext, Host_Path(tmrPath)))
        names.push_back(File_Name(tmrPath));
    if (names.size() > 255) return false;
    Bytes retrievals;
    Put_U8(retrievals, static_cast<int>(names.size()));
    for (const auto& n : names) Put_Text(retrievals, n);

    // Profile angles: the two lists merged as descending sequences.
    std::vector<float>& merged = out.profileAngles;
    // Both lists have to be descending for this merge. For example {90, 42, 30} and {90, 19.2}
    // give {90, 42, 30, 19.2}: the equal 90 is taken once and both positions advance, then 42 and
    // 30 are larger than 19.2, and the rest of the second list is appended.
    if (out.hpcFlag && out.tpbFlag) {
        std::size_t i = 0, j = 0;
        while (i < hpcAngles.size() && j < tpbAngles.size()) {
            // Angles closer than 0.01 degrees count as the same position, since stored floats need
            // not match exactly. 90.0 and 90.005 become one entry, with the value of the first
            // list.
            if (std::fabs(hpcAngles[i] - tpbAngles[j]) < 0.01f) {
                merged.push_back(hpcAngles[i++]);
                ++j;
            } else if (hpcAngles[i] > tpbAngles[j]) {
                merged.push_back(hpcAngles[i++]);
            } else {
                merged.push_back(tpbAngles[j++]);
            }
        }
        merged.insert(merged.end(), hpcAngles.begin() + static_cast<long>(i), hpcAngles.end());
        merged.insert(merged.end(), tpbAngles.begin() + static_cast<long>(j), tpbAngles.end());
    } else if (out.hpcFlag) {
        merged = hpcAngles;
    } else if (out.tpbFlag) {
        merged = tpbAngles;
    } else if (flag[sBLB] >= 3) {
        // The default angles are sent with both flags at 0, so the angle count in this frame can
        // be six although neither retrieval supplied a list.
        merged.assign(std::begin(kDefaultScanAngles), std::end(kDefaultScanAngles));
    }
    if (merged.size() > static_cast<std::size_t>(kMaxProfileAngles)) return false;
    Bytes profile;
    // The frame is three single bytes followed by four bytes per angle: four angles make 19 bytes,
    // and none make 3.
    Put_U8(profile, out.hpcFlag);
    Put_U8(profile, out.tpbFlag);
    Put_U8(profile, static_cast<int>(merged.size()));
    for (float a : merged) Put_F32(profile, a);

    // This order is the order on the line and must match the steps below entry by entry. The last
    // two frames, the retrieval names and the profile, have empty steps and so pass without a
    // progress display.
    out.frames = {products, start,  name, timing, scan,       relCal, noiseCal,
                  skyDip,   flags3, tmr,  flags4, retrievals, profile};
    out.steps = {"Products", "Flags1", "MeasFn", "Flags2", "Tracking", "RelCal", "NoisCal",
                 "SKDip",    "Flags3", "TmrRet", "Flags4", "",         ""};
    // Lengths vary with tables, names and coefficients, so the limit is tested on the finished
    // frames. Doing it here means that an oversized frame is found while nothing has been
    // announced yet.
    for (const Bytes& b : out.frames)
        if (b.size() > static_cast<std::size_t>(MaxPayload)) return false;  // more than one frame holds
    return true;
}

bool Is_Batch_File(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    // The length test makes sure that three characters follow the last dot: "list.mbf" has its dot
    // at 4 and 8 characters, which is just enough. Upper and lower case are both accepted.
    if (dot == std::string::npos || path.size() < dot + 4) return false;
    std::string ext = path.substr(dot + 1, 3);
    // toupper is undefined for negative values, which a plain char above 127 can be; the cast to
    // unsigned char avoids that.
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == "MBF";
}

}  // namespace

// Over TCP the whole batch travels in one request (106): the header and the groups of every
// definition one after the other, the same bytes as the serial frames. It counts as sent only
// when the radiometer PC answered the request.
bool TUtility::Transfer_MBF_Tcp(const std::vector<std::uint8_t>& header,
                                const std::vector<Definition_Frames>& definitions,
                                const std::vector<std::string>& shownNames) {
    // The request starts directly with the header, without the letters "J7", and joins the frames
    // without lengths or separators between them. Their order and the counts inside them are what
    // gives the request its structure.
    Bytes request = header;
    StepCount = 0;
    for (std::size_t d = 0; d < definitions.size(); ++d) {
        const std::string shown = shownNames[d];
        Queue([s = ms, shown] { Events().Show(Instrument_View::Transfer_File, s, {shown, {}, 0}); });
        for (std::size_t k = 0; k < definitions[d].frames.size(); ++k) {
            const Bytes& f = definitions[d].frames[k];
            request.insert(request.end(), f.begin(), f.end());
            if (definitions[d].steps[k].empty()) continue;
            // The step number runs on across definitions. Each has 11 named steps, so two
            // definitions count from 1 to 22; over the serial link the header takes number 1 and
            // shifts them by one.
            const std::string text = Sprintf(" %d:%s", ++StepCount, definitions[d].steps[k].c_str());
            Queue([s = ms, text] { Events().Show(Instrument_View::Transfer_Step, s, {text, {}, 0}); });
        }
    }
    // The payload has to be in place before the code is posted, because Post_And_Wait hands over
    // the code alone. It is emptied after the wait so that the batch does not remain attached to
    // the request.
    ETHCOM.Set_Request_Payload(ms, 106, std::move(request));
    Post_And_Wait(106);
    ETHCOM.Set_Request_Payload(ms, 106, {});
    Queue([s = ms] { Events().Show(Instrument_View::Transfer_Step, s, {"", {}, 0}); });
    // Any other code means the batch was not confirmed. Fail reports it, and the negative refusal
    // then keeps Batch_Sent from showing a second message while still telling a waiting caller
    // that the batch was not sent.
    if (ETHCOM.Last_Reply_Code[ms] != 106) {
        Fail("TUtility::Transfer_MBF");
        Transfer_Refusal = -1;
        return false;
    }
    // RAD has room for one set of profile angles, so after several definitions it holds those of
    // the last one. It is updated only after the confirmation, and the list length was limited in
    // Build_Definition.
    for (const Definition_Frames& def : definitions) {
        RAD.HPC_Angles_Flag = def.hpcFlag;
        RAD.TPB_Angles_Flag = def.tpbFlag;
        RAD.Profile_Angle_Count = static_cast<std::int32_t>(def.profileAngles.size());
        std::copy(def.profileAngles.begin(), def.profileAngles.end(), RAD.Profile_Angles);
    }
    return true;
}

void TUtility::Send_Batch() {
    // The old definitions and the repetition count are dealt with before Transfer_MBF reads any
    // file, so a batch refused there has already cost the radiometer its earlier definitions.
    Remove_MDFs();
    Batch_Repetition();
    // A batch given up before "J7" leaves the radiometer without definitions: announcing their
    // names would promise a measurement it cannot run.
    if (Transfer_MBF()) Send_MDF_List();
    // Runs after a refusal too, because Batch_Sent is where the refusal is shown and cleared and
    // where the caller waiting in Batch_Done gets its answer.
    Synchronize([this] { Batch_Sent(); });
}

void TUtility::Remove_MDFs() {
    const Outcome o = Exchange({"TUtility::Remove_MDFs", 104, Tcp::Waits}, Payload("E9"));
    if (o == Outcome::Done && ms == 0) Synchronize([this] { MDFs_Removed(); });
}

// The main window's definition lists emptied.
void TUtility::MDFs_Removed() {
    Events().Show(Instrument_View::MDF_List_Cleared, ms);
}

void TUtility::Batch_Repetition() {
    std::vector<std::uint8_t> p = Payload("J9");
    Put_32(p, RAD.Batch_Repetitions);
    Exchange({"TUtility::Batch_Repetition", 103, Tcp::Waits}, p);
}

void TUtility::Send_MDF_List() {
    // The clamped count is used for both the count byte and the loop, so the number announced
    // always equals the number of names that follow.
    const int count = std::clamp(RAD.Batch_Valid_Count, 0, Radiometer::BatchCapacity);
    std::vector<std::uint8_t> p = Payload("F7");
    Put_U8(p, count);
    for (int i = 0; i < count; ++i) Put_Text(p, RAD.Valid_MDF_Names[static_cast<std::size_t>(i)]);
    Exchange({"TUtility::Send_MDF_List", 105, Tcp::Waits}, p);
}

// One callback serves the workers of all slots: whichever batch finishes next takes it. Here it is
// taken out only in Batch_Sent, which Send_Batch runs through Synchronize on the main thread.
std::function<void(bool sent)> TUtility::Batch_Done;

void TUtility::Batch_Sent() {
    // Taking the callback out before calling it makes it fire once, and lets the callback itself
    // register a new one for a following batch without that being erased here.
    std::function<void(bool)> done = std::exchange(Batch_Done, nullptr);
    if (Transfer_Refusal != 0) {
        // The dialog stays open with its batch; nothing can be launched.
        // A negative refusal was reported already (a transfer the radiometer PC did not confirm).
        if (Transfer_Refusal > 0) Tell(Notice_Kind::Notice, Program_Text(Transfer_Refusal));
        Transfer_Refusal = 0;
        if (done) done(false);
        return;
    }
    // The dialog closes and the measurement can be launched; Bits 1 when a caller waits for the
    // outcome (then it, not the dialog's automatic start, decides on the launch).
    Events().Show(Instrument_View::Batch_Sent, ms, {{}, {}, done ? 1 : 0});
    if (done) done(true);
}

void TUtility::Show_Transfer_Step() {
    // Reads the step members at the moment it runs. The steps queued during a transfer carry their
    // own finished text instead, since the members may have moved on before the main thread shows
    // them.
    Events().Show(Instrument_View::Transfer_Step, ms,
                  {Sprintf(" %d:%s", StepCount, StepText.c_str()), {}, 0});
}

// Works in two phases: first the files are read and the frames built without holding the serial
// lock, then the frames go out over TCP or, under the lock, over the serial link. Slow or failing
// file access thus never blocks the line or leaves an announced batch incomplete.
bool TUtility::Transfer_MBF() {
    Transfer_Refusal = 0;
    const bool tcp = ETHCOM.Use_TCP[ms] != 0;
    if (!tcp && !Serial_Usable()) return true;
    const std::string current = RAD.Batch_Current_File;
    const bool batch = Is_Batch_File(current);
    const int entries = std::clamp(RAD.MDF_List_Count, 0, Radiometer::BatchCapacity);

    // Read every accepted definition and build its frames; the trace records what is read.
    Trace trace;
    trace.Open(Current_Settings().ProgramDir + "COM.LOG");
    std::vector<Definition_Frames> definitions;
    std::vector<std::string> shownNames;
    if (batch) trace.Line("Batch Filename: " + File_Name(current) + "\r\n");
    // Counted in a pass of its own because the trace gives the number before the entries. As a
    // definition that fails ends the transfer, the count equals the size of definitions when the
    // header is built.
    int accepted = 0;
    for (int i = 0; i < entries; ++i)
        if (RAD.Batch_Entry_State[static_cast<std::size_t>(i)] == 1) ++accepted;
    trace.Line(Sprintf("Anzahl MDFs: %d\r\n", accepted));
    for (int i = 0; i < entries; ++i) {
        const std::string& path = RAD.MDF_Path_List[static_cast<std::size_t>(i)];
        // Entries that were not accepted are traced as well, so the number shown is the position
        // in the dialog's list and can exceed the count of accepted definitions.
        trace.Line(Sprintf("MDF(%d): %s\r\n", i, path.c_str()));
        if (RAD.Batch_Entry_State[static_cast<std::size_t>(i)] != 1) continue;
        // A missing or unsendable definition ends the transfer before anything is announced.
        if (!FileStore.safe_exists(kFileContext, Host_Path(path))) {
            Transfer_Refusal = batch ? kMissingBatchEntryText : kMissingDefinitionText;
            return false;
        }
        Definition_Frames d;
        if (!Build_Definition(path, trace, d)) {
            Transfer_Refusal = kUnsendableDefinitionText;
            return false;
        }
        // Names and definitions are appended together, once per accepted entry; both transfer
        // paths use one index for the two lists.
        definitions.push_back(std::move(d));
        shownNames.push_back(File_Name(path));
    }
    // Closed before sending starts, so the file is complete on disk even while a long transfer is
    // still running or when it fails.
    trace.Close();

    // The batch header announces exactly the definitions that follow.
    Bytes header;
    Put_U8(header, accepted);
    if (batch) {
        const std::string name = File_Name(current);
        // The length byte counts one more than the characters of the name. Two definitions from
        // "A.MBF" start with the bytes 2 and 6, followed by the name; a single definition without
        // a batch file gives just 1 and 0.
        Put_U8(header, static_cast<int>(name.size()) + 1);
        Put_Text(header, name);
    } else {
        Put_U8(header, 0);
    }
    if (tcp) return Transfer_MBF_Tcp(header, definitions, shownNames);
    // The text is finished here and copied into the queued call, so the display does not depend on
    // StepCount or StepText, which change with the next step. Queueing also spares the thread from
    // waiting for the main thread while it holds the serial lock.
    auto step = [this](const std::string& text) {
        StepText = text;
        ++StepCount;
        const std::string shown = Sprintf(" %d:%s", StepCount, text.c_str());
        Queue([s = ms, shown] { Events().Show(Instrument_View::Transfer_Step, s, {shown, {}, 0}); });
    };

    bool ok;
    {
        // The lock spans the whole sequence, not a single frame: a command of another thread
        // between two frames would be taken for part of the announced transfer.
        plat::Lock lock(RAD.csSerial[ms]);
        StepCount = 0;
        auto send = [this](const Bytes& b) {
            return RAD.Send_Frame(ms, b.data(), static_cast<int>(b.size()));
        };
        // From here on ok carries the first failure through: the loops test it before each
        // definition and frame, so nothing more is sent after a frame that failed.
        ok = send(Payload("J7"));
        if (ok) {
            step("AnzMDFs");
            ok = send(header);
        }
        for (std::size_t d = 0; ok && d < definitions.size(); ++d) {
            const std::string shown = shownNames[d];
            Queue([s = ms, shown] { Events().Show(Instrument_View::Transfer_File, s, {shown, {}, 0}); });
            const Definition_Frames& def = definitions[d];
            for (std::size_t k = 0; ok && k < def.frames.size(); ++k) {
                // The step is shown before its frame is sent, so when a transfer stalls the
                // display names the frame under way rather than the last one completed.
                if (!def.steps[k].empty()) step(def.steps[k]);
                ok = send(def.frames[k]);
            }
            // RAD takes over the angles only after the last frame of this definition went out; a
            // definition broken off half-way leaves the values of the one before it.
            if (ok) {
                RAD.HPC_Angles_Flag = def.hpcFlag;
                RAD.TPB_Angles_Flag = def.tpbFlag;
                RAD.Profile_Angle_Count = static_cast<std::int32_t>(def.profileAngles.size());
                std::copy(def.profileAngles.begin(), def.profileAngles.end(), RAD.Profile_Angles);
            }
        }
    }
    // The empty text clears the progress display after a failure as well as after success. This
    // and the error report come after the serial lock has been released, so the line is free while
    // a message is shown.
    Queue([s = ms] { Events().Show(Instrument_View::Transfer_Step, s, {"", {}, 0}); });
    if (!ok) Fail("TUtility::Transfer_MBF");
    return true;
}
