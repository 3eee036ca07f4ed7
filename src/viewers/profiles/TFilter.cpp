/*
 * Filters the measured series in a copy of a viewer's data file and gives the result back to that
 * viewer for display. A viewer registers under its kind, and Request brings its source file and
 * settings into the window. Applying leads through Run to Filter_Copy, which checks the header,
 * reads the rain flags, then takes one series at a time through rain replacement, spike clipping
 * and averaging and writes it back. The record walks depend on the handle, sizes and offsets that
 * Filter_Copy stores in members first, so they work only within it. Hand_Over ends a successful
 * run by redisplaying the viewer.
 */
#include "viewers/profiles/TFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "viewers/profiles/FilterSeries.h"

plat::Lazy_Form<TFilter> Filter{"Filter"};

namespace {

constexpr int Client_Width = 317, Client_Height = 258;
// A record of the most series a file may have fits the block of the record walks.
constexpr std::int32_t Max_Series = 10000;
// The widest record is 9 + 4 x 10000 = 40009 bytes, so 26 of them fit in one block. Walk_Records
// refuses a record larger than the block, so the two limits must be changed together.
constexpr std::size_t Block_Bytes = 1 << 20;
constexpr std::size_t On_Text = 30;             // "ON", then "OFF"
constexpr std::size_t Help_Caption_Text = 633;  // "Data Filters"
constexpr char Filter_Context[] = "FilterMenu --> TFilter::Filter_File";
constexpr char STA_Context[] = "FilterMenu --> TFilter::Filter_File_STA";
constexpr char Series_Read_Context[] = "FilterMenu --> TFilter::Get_Time_Series";
constexpr char Series_Write_Context[] = "FilterMenu --> TFilter::Store_Time_Series";
constexpr char Flags_Context[] = "FilterMenu --> TFilter::Get_RF_Series";
constexpr char Save_Context[] = "FilterMenu --> TFilter::SaveFilterFileClick";

// Indexed by kind. Entry 0 is the empty name given for a kind out of range, which the callers take
// as having no file.
constexpr const char* Filtered_Names[TFilter::Kind_Count + 1] = {"",
                                                                 "Filtered.TPB",
                                                                 "Filtered.TPC",
                                                                 "Filtered.HPC",
                                                                 "Filtered.HPC",
                                                                 "Filtered.STA",
                                                                 "Filtered.OLC",
                                                                 "Filtered.WVL",
                                                                 "Filtered.BRT",
                                                                 "Filtered.LPR"};

// A local static is built at the first call, so registering works even before this file's globals
// are constructed. Slot 0 is never assigned: Register refuses it and Requester returns it for an
// unknown kind.
std::array<Filter_Requester, TFilter::Kind_Count + 1>& Requesters() {
    static std::array<Filter_Requester, TFilter::Kind_Count + 1> table;
    return table;
}

enum class Family { Profiles, Spectral, Brightness, Stability };

constexpr std::int32_t HPC_With_RH = 117343673, STA_Code = 454532;

// Leaves f untouched for an unknown code, so the result must be tested before the family is used.
bool Family_Of(std::int32_t code, Family& f) {
    switch (code) {
        case 4567:
        case 780798065:
        case 459769847:
        case 117343672:
        case HPC_With_RH:
            f = Family::Profiles;
            return true;
        case 456783953:
        case 955874342:
            f = Family::Spectral;
            return true;
        case 666666:
        case 666667:
            f = Family::Brightness;
            return true;
        case STA_Code:
            f = Family::Stability;
            return true;
        default:
            return false;
    }
}

// The shape of the file being filtered, from its header and checked against its length, so that
// no walk over a series reads or writes past the file's last record.
struct Layout {
    Family family = Family::Profiles;
    std::int32_t code = 0, count = 0, series = 0;
    // Byte sizes and offsets: header is where the first record starts, secondBlock where the first
    // record of a second block would start. They are 64-bit because they are computed from header
    // counts before those are known to be in range.
    std::int64_t header = 0, record = 0, secondBlock = 0, length = 0;
    std::int32_t cape = -1;  // the series of CAPE in a stability file, which has its own axis
};

// The ok flag is sticky: once a read has failed, later calls touch nothing and return 0, so a
// caller can do several reads and test ok once at the end.
std::int32_t Read_I32(Files& fs, int h, std::int64_t at, const std::string& context, bool& ok) {
    std::int32_t v = 0;
    ok = ok && fs.safe_seek(h, at, 0) == at && fs.safe_read(context, &v, 4, 1, h);
    return v;
}

// An empty text when the header describes the file, else the reason why it cannot be filtered.
std::string Read_Layout(Files& fs, int h, std::int32_t kind, const std::string& context, Layout& l) {
    bool ok = true;
    l.length = fs.safe_size(h);
    l.code = Read_I32(fs, h, 0, context, ok);
    l.count = Read_I32(fs, h, 4, context, ok);
    if (!ok) return "Its header could not be read.";
    if (!Family_Of(l.code, l.family)) return "It is not a file of a filtered type.";
    // Kind 5 and the stability family must occur together; either one without the other is
    // refused.
    if ((kind == 5) != (l.family == Family::Stability)) return "It is not a file of this viewer.";
    if (kind == 4 && l.code != HPC_With_RH) return "It has no relative-humidity block.";
    std::int32_t n = 0;
    // In all families a record has its rain flag at byte 4 and its values from byte 5. Spectral
    // and brightness records carry 4 more bytes behind the values, hence 9 + 4n instead of 5 + 4n;
    // the filter leaves those as they are. The count n is still unchecked here, and its range is
    // tested after the switch.
    switch (l.family) {
        case Family::Profiles:
            n = Read_I32(fs, h, 24, context, ok);
            l.header = 28 + 4 * std::int64_t{n};
            l.record = 5 + 4 * std::int64_t{n};
            break;
        case Family::Spectral:
            n = Read_I32(fs, h, 20, context, ok);
            l.header = 24 + 4 * std::int64_t{n};
            l.record = 9 + 4 * std::int64_t{n};
            break;
        case Family::Brightness:
            n = Read_I32(fs, h, 12, context, ok);
            l.header = 16 + 12 * std::int64_t{n};
            l.record = 9 + 4 * std::int64_t{n};
            break;
        case Family::Stability:
            // Six header fields tell which series are present, and only those take room in a
            // record. With fields 1, 0, 1, 0, 0, 1 there are n = 3 series and CAPE, the sixth
            // field, is series 2; without it cape stays -1 and matches no series.
            for (int f = 0; f < 6; ++f)
                if (Read_I32(fs, h, 16 + 4 * f, context, ok) != 0) {
                    ++n;
                    if (f == 5) l.cape = n - 1;
                }
            l.header = 44;
            l.record = 5 + 4 * std::int64_t{n};
            break;
    }
    if (!ok) return "Its header could not be read.";
    l.series = n;
    if (n < 1 || n > Max_Series) return "Its series count is out of range.";
    if (l.count < 1) return "It holds no records.";
    if (l.count > TFilter::Max_Records) return "It holds more than 1,000,000 records.";
    // Example: a profile file with 10 levels and 100 records has a 68-byte header, 45-byte records
    // and a block of 4500 bytes, so its length must be 4568. With a humidity block, 8 bytes for
    // that block's range come between, the second block starts at 4576 and the length must be
    // 9076. An exact match is required, so a truncated file or one with extra bytes is refused.
    const std::int64_t block = l.record * l.count;
    l.secondBlock = l.header + block + 8;
    const std::int64_t expected = l.code == HPC_With_RH ? l.secondBlock + block : l.header + block;
    if (l.length != expected) return "Its length does not match its header.";
    // Filter_Copy narrows the header size and the second block's offset to 32 bits; this limit
    // keeps both conversions exact.
    if (expected > std::numeric_limits<std::int32_t>::max()) return "It is too large.";
    return "";
}

}  // namespace

// The buffers are allocated once for the largest file accepted and reused by every run.
// Read_Layout refuses a larger record count, which is what keeps the walks inside them.
TFilter::TFilter()
    : RainFlags(static_cast<std::size_t>(Max_Records)),
      Series(static_cast<std::size_t>(Max_Records)),
      SeriesCopy(static_cast<std::size_t>(Max_Records)),
      Block(Block_Bytes) {
    SetCaption("Data Filter Functions");
    SetBorderStyle(plat::BorderStyle::Single);
    SetClientSize(Client_Width, Client_Height);
    EnableFilter.SetBounds(16, 8, 140, 17);
    GroupBox1.SetBounds(8, 30, 301, 82);
    InterpolateRain.SetBounds(12, 18, 200, 17);
    EnableSpikeClipping.SetBounds(12, 38, 200, 17);
    EnableAveraging.SetBounds(12, 58, 200, 17);
    GroupBox2.SetBounds(8, 118, 301, 98);
    Label1.SetBounds(10, 22, 210, 14);
    Label2.SetBounds(10, 46, 210, 14);
    Label3.SetBounds(10, 70, 210, 14);
    IntegrationSamples.SetBounds(226, 18, 66, 21);
    ClippThreshold.SetBounds(226, 42, 66, 21);
    MaxSpikeLength.SetBounds(226, 66, 66, 21);
    SaveFilterFile.SetBounds(8, 226, 120, 25);
    Button2.SetBounds(134, 226, 64, 25);
    Button1.SetBounds(204, 226, 64, 25);
    BitBtn7.SetBounds(280, 227, 24, 24);

    // The handlers keep references to the box and its setting, both members of this form. A
    // setting is stored as exactly 1 or 0, and Filter_Copy compares the step switches with 1.
    const auto flag = [](plat::CheckBox& box, std::int32_t& field) {
        box.OnClick = [&box, &field] { field = box.Checked() ? 1 : 0; };
    };
    flag(EnableFilter, Settings.Enabled);
    flag(InterpolateRain, Settings.InterpolateRain);
    flag(EnableSpikeClipping, Settings.SpikeClipping);
    flag(EnableAveraging, Settings.Averaging);
    // Enter takes the value over just as leaving the box does, so a number can be confirmed
    // without moving the focus.
    const auto edit = [](plat::Edit& e, std::function<void()> read) {
        e.OnExit = read;
        e.OnKeyPress = [read](char& key) {
            if (key == 13) read();
        };
    };
    edit(IntegrationSamples, [this] { IntegrationSamplesExit(); });
    edit(ClippThreshold, [this] { ClippThresholdExit(); });
    edit(MaxSpikeLength, [this] { MaxSpikeLengthExit(); });

    ApplyFilter.OnExecute = [this] { ApplyFilterExecute(); };
    Button2.OnClick = [this] { ApplyFilter.Execute(); };
    Button1.OnClick = [this] { Close(); };
    SaveFilterFile.OnClick = [this] { SaveFilterFileClick(); };
    BitBtn7.OnClick = [] {
        if (!Form1) return;
        if (HelpWin) HelpWin->SetCaption(Form1->TextTable[Help_Caption_Text]);
        Form1->DisplayHelp("Data_Filters.rtf");
    };
    SaveDialog1.Title = "Save Filtered File";
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
}

void TFilter::Register(std::int32_t kind, const Filter_Requester& requester) {
    if (kind >= 1 && kind <= Kind_Count) Requesters()[static_cast<std::size_t>(kind)] = requester;
}

// Always returns an entry, the empty slot 0 for an unknown kind, so callers test the members they
// use rather than the kind.
const Filter_Requester& TFilter::Requester(std::int32_t kind) {
    return Requesters()[kind >= 1 && kind <= Kind_Count ? static_cast<std::size_t>(kind) : 0];
}

std::string TFilter::Filtered_File_Name(std::int32_t kind) {
    return Filtered_Names[kind >= 1 && kind <= Kind_Count ? kind : 0];
}

std::string TFilter::Filtered_File_Path(std::int32_t kind) {
    const std::string name = Filtered_File_Name(kind);
    return name.empty() || !Form1 ? name : Form1->TempDir + name;
}

// The name is tested first because a kind out of range has none and there is then nothing to
// delete.
void TFilter::Viewer_Closed(std::int32_t kind) {
    if (!Filtered_File_Name(kind).empty()) FileStore.safe_delete(Filter_Context, Filtered_File_Path(kind));
}

// Works on a copy of the viewer's settings; edits reach the viewer only when the filter is
// applied. A kind registered without settings keeps those already in the window. An open window is
// refreshed at once, a closed one when it is shown.
void TFilter::Request(std::int32_t kind, const std::string& sourceFile) {
    ViewerKind = kind;
    SourceFile = sourceFile;
    if (const Filter_Settings* s = Requester(kind).Settings) Settings = *s;
    if (Visible()) FormActivate();
}

void TFilter::Open_For(std::int32_t kind, const std::string& sourceFile) {
    Request(kind, sourceFile);
    ShowForm();
}

void TFilter::FormShow() {
    // Lifts the limits of an earlier showing before the size is set, then uses the resulting outer
    // size as both minimum and maximum, so the window cannot be resized.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(Client_Width, Client_Height);
    SetConstraints(Width(), Height(), Width(), Height());
    FormActivate();
}

void TFilter::FormActivate() {
    // Setting a box runs its click handler, which stores the same value again.
    EnableFilter.SetChecked(Settings.Enabled != 0);
    InterpolateRain.SetChecked(Settings.InterpolateRain != 0);
    EnableSpikeClipping.SetChecked(Settings.SpikeClipping != 0);
    EnableAveraging.SetChecked(Settings.Averaging != 0);
    // The leading blanks only pad the display: atoi and atof skip them when the text is read back.
    IntegrationSamples.SetText(Sprintf("     %d", Settings.IntegrationSamples));
    MaxSpikeLength.SetText(Sprintf("     %d", Settings.MaxSpikeLength));
    ClippThreshold.SetText(Sprintf("   %5.1f", static_cast<double>(Settings.ClipThreshold)));
}

void TFilter::IntegrationSamplesExit() {
    // Text that is no number gives 0 and is refused by the lower bound. Outside 2 .. 1000 the
    // setting keeps its last value.
    const int v = std::atoi(IntegrationSamples.Text().c_str());
    if (v < 2 || v > 1000) return;
    Settings.IntegrationSamples = v;
    IntegrationSamples.SetText(Sprintf("   %d", v));
}

void TFilter::ClippThresholdExit() {
    const double v = std::atof(ClippThreshold.Text().c_str());
    // Written as a negated comparison so that a NaN, which atof can return for such text, is
    // refused as well. The upper bound refuses infinity and anything too large for the float
    // conversion below.
    if (!(v > 0.0) || v > std::numeric_limits<float>::max()) return;
    Settings.ClipThreshold = static_cast<float>(v);
    ClippThreshold.SetText(Sprintf("   %5.2f", v));
}

void TFilter::MaxSpikeLengthExit() {
    const int v = std::atoi(MaxSpikeLength.Text().c_str());
    if (v < 1) return;
    Settings.MaxSpikeLength = v;
    MaxSpikeLength.SetText(Sprintf("   %d", v));
}

void TFilter::ApplyFilterExecute() {
    if (ViewerKind < 1 || ViewerKind > Kind_Count) return;
    // The settings go back to the viewer before filtering, so its next Request brings them up
    // again even if this run fails.
    if (Filter_Settings* s = Requester(ViewerKind).Settings) *s = Settings;
    if (ViewerKind == 5)
        Filter_File_STA(SourceFile);
    else
        Filter_File(SourceFile);
}

void TFilter::Filter_File(const std::string& source) {
    Run(source, Filter_Context);
}

void TFilter::Filter_File_STA(const std::string& source) {
    Run(source, STA_Context);
}

// The copy is filtered under a working name and takes the filtered file's name only when it is
// complete, so the viewer never shows a half-filtered file or one left from an earlier run.
void TFilter::Run(const std::string& source, const std::string& context) {
    // With the filter off the viewer gets its unfiltered source file back, and no copy is made.
    if (!Settings.Enabled) {
        Hand_Over(source, false);
        return;
    }
    const std::string target = Filtered_File_Path(ViewerKind);
    const std::string work = target + ".tmp";
    FileStore.safe_copy(source, work, context, 0);
    if (!FileStore.safe_exists(context, work)) {
        Report_Failure("The loaded file could not be copied.");
        return;
    }
    std::string reason = Filter_Copy(work, context);
    if (reason.empty() && !FileStore.safe_move(work, target, context, 0))
        reason = "The filtered file could not be written.";
    // After a failure the viewer's display file is left as it was and the window stays open, so
    // other settings can be tried.
    if (!reason.empty()) {
        FileStore.safe_delete(context, work);
        Report_Failure(reason);
        return;
    }
    Hand_Over(target, true);
}

// Returns an empty text on success, else the reason shown to the user. Once the copy is open,
// every path runs through the close at the end, which Run needs done before it moves or deletes
// the file.
std::string TFilter::Filter_Copy(const std::string& copy, const std::string& context) {
    FileHandle = FileStore.safe_open(context, copy, "r+b");
    if (FileHandle < 0) return "The copy could not be opened.";
    Layout l;
    std::string reason = Read_Layout(FileStore, FileHandle, ViewerKind, context, l);
    if (reason.empty()) {
        HeaderSize = static_cast<std::int32_t>(l.header);
        RecordSize = static_cast<std::int32_t>(l.record);
        SampleCount = l.count;
        SecondBlockOffset = static_cast<std::int32_t>(l.secondBlock);
        const auto N = static_cast<std::size_t>(l.count);
        const std::span<float> v(Series.data(), N), copyOf(SeriesCopy.data(), N);
        std::vector<filter::Stretch> rain, spikes;
        if (!Get_RF_Series()) reason = "Its records could not be read.";
        // The stretches are found once and applied to every series, since the rain flag belongs to
        // the record and not to a single value. If reading the flags failed, the result goes
        // unused because the loop below is skipped.
        filter::Find_Rain_Stretches({RainFlags.data(), N}, l.family == Family::Stability ? 0 : 2, rain);
        const bool perChannel = l.family == Family::Brightness;
        // One range per channel for brightness temperatures, otherwise a single range over all
        // series. The start values are inverted so that the first finite sample within +-100000
        // sets both ends.
        std::vector<float> lo(perChannel ? l.series : 1, 100000.0f), hi(lo.size(), -100000.0f);
        for (std::int32_t s = 0; reason.empty() && s < l.series; ++s) {
            if (!Get_Time_Series(s)) {
                reason = "Its records could not be read.";
                break;
            }
            if (Settings.InterpolateRain == 1)
                for (const filter::Stretch& r : rain) filter::Replace_Stretch(v, r);
            if (Settings.SpikeClipping == 1) {
                filter::Find_Spikes(v, Settings.ClipThreshold, Settings.MaxSpikeLength, spikes);
                for (const filter::Stretch& r : spikes) filter::Replace_Stretch(v, r);
            }
            // Averaging reads from this copy while it writes to v; in place, later averages would
            // include samples already averaged. It comes last, so rain and spikes are replaced
            // before they can spread into their neighbours.
            std::copy(v.begin(), v.end(), copyOf.begin());
            if (Settings.Averaging == 1) filter::Average(copyOf, Settings.IntegrationSamples, v);
            // CAPE has its own axis in the stability viewer and stays out of the index range.
            if (s != l.cape) {
                const std::size_t r = perChannel ? static_cast<std::size_t>(s) : 0;
                // Samples without a value (NaN, as a stability file has them before the first
                // profile) stay out of the range: they would leave it at its start values.
                for (float x : v)
                    if (std::isfinite(x)) {
                        lo[r] = std::min(lo[r], x);
                        hi[r] = std::max(hi[r], x);
                    }
            }
            if (!Store_Time_Series(s)) reason = "The filtered values could not be written.";
        }
        if (reason.empty()) {
            // A brightness-temperature file keeps one range per channel after its frequencies;
            // the relative-humidity block keeps its own range in the 8 bytes in front of it.
            const std::int64_t at = perChannel        ? 16 + 4 * std::int64_t{l.series}
                                    : ViewerKind == 4 ? l.secondBlock - 8
                                                      : 8;
            // All minima are written, then all maxima. With 14 channels the minima start at 16 +
            // 56 = 72 and the maxima at 128, ending at 184, where the records begin. The flush
            // counts as part of the write, so its failure fails the run too.
            const bool written = FileStore.safe_seek(FileHandle, at, 0) == at &&
                                 FileStore.safe_write(context, lo.data(), 4, lo.size(), FileHandle) &&
                                 FileStore.safe_write(context, hi.data(), 4, hi.size(), FileHandle) &&
                                 FileStore.safe_flush(context, FileHandle);
            if (!written) reason = "The filtered values could not be written.";
        }
    }
    FileStore.safe_close(FileHandle);
    FileHandle = -1;
    return reason;
}

bool TFilter::Get_RF_Series() {
    // Reads the first block even for kind 4, whose values come from the second one.
    return Walk_Records(HeaderSize, false, Flags_Context, [this](std::int32_t n, std::uint8_t* record) {
        RainFlags[static_cast<std::size_t>(n)] = record[4];
    });
}

bool TFilter::Get_Time_Series(std::int32_t i) {
    return Walk_Series(i, false, Series_Read_Context);
}

bool TFilter::Store_Time_Series(std::int32_t i) {
    return Walk_Series(i, true, Series_Write_Context);
}

bool TFilter::Walk_Series(std::int32_t i, bool write, const std::string& context) {
    // Kind 4 filters the relative-humidity block and leaves the first block's values alone; the
    // other kinds work on the first block.
    const std::int64_t base = ViewerKind == 4 ? SecondBlockOffset : HeaderSize;
    const std::size_t at = 5 + 4 * static_cast<std::size_t>(i);
    return Walk_Records(base, write, context, [this, at, write](std::int32_t n, std::uint8_t* record) {
        float* value = &Series[static_cast<std::size_t>(n)];
        if (write)
            std::memcpy(record + at, value, 4);
        else
            std::memcpy(value, record + at, 4);
    });
}

// Reads the records from base on in blocks of whole records, hands each to visit and, for a
// write, puts the block back: a series costs a few large reads instead of one per record.
bool TFilter::Walk_Records(std::int64_t base, bool write, const std::string& context,
                           const std::function<void(std::int32_t, std::uint8_t*)>& visit) {
    const auto size = static_cast<std::size_t>(RecordSize);
    if (size == 0 || size > Block.size()) return false;
    // Example: 45-byte records give 23301 per block, so 100000 records take four full blocks and a
    // last one of 6796.
    const auto perBlock = static_cast<std::int32_t>(Block.size() / size);
    for (std::int32_t first = 0; first < SampleCount; first += perBlock) {
        const std::int32_t count = std::min(perBlock, SampleCount - first);
        const std::int64_t at = base + std::int64_t{first} * RecordSize;
        const std::size_t bytes = size * static_cast<std::size_t>(count);
        if (FileStore.safe_seek(FileHandle, at, 0) != at ||
            !FileStore.safe_read(context, Block.data(), 1, bytes, FileHandle))
            return false;
        for (std::int32_t r = 0; r < count; ++r)
            visit(first + r, Block.data() + size * static_cast<std::size_t>(r));
        // The read has moved the file position past the block, so it is set back before writing.
        // The whole block is rewritten, but only the bytes visit changed differ.
        if (write && (FileStore.safe_seek(FileHandle, at, 0) != at ||
                      !FileStore.safe_write(context, Block.data(), 1, bytes, FileHandle)))
            return false;
    }
    return true;
}

void TFilter::Hand_Over(const std::string& displayFile, bool filtered) {
    const Filter_Requester& r = Requester(ViewerKind);
    // The file name must be set before Display runs, as that call is what makes the viewer draw
    // it. Every member is optional and tested on its own.
    if (r.DisplayFileName) *r.DisplayFileName = displayFile;
    Close();
    if (r.FilterStatus && Form1)
        r.FilterStatus->SetCaption(" " + Form1->TextTable[On_Text + (filtered ? 0 : 1)]);
    if (r.Display) r.Display();
}

void TFilter::Report_Failure(const std::string& reason) {
    if (OKMess) OKMess->PMess(Message_With_Second_Line(Program_Text(message_text::Filter_Failed), reason));
}

void TFilter::SaveFilterFileClick() {
    if (ViewerKind < 1 || ViewerKind > Kind_Count || !SaveDialog1.Execute()) return;
    // Copies what the last completed run left at the filtered path; settings changed since then
    // are not in it until the filter is applied again.
    FileStore.safe_copy(Filtered_File_Path(ViewerKind), SaveDialog1.FileName, Save_Context, 0);
}
