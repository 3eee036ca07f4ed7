// The definition window's general scan: the scan and frame tables with their list boxes, the
// checks of the angle and count edits of the Scanning tab, and the fit of 2D scans to a grid.
#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

// The steps a 2D scan may take in azimuth, in ascending order. Each divides the full circle into a
// whole number of steps: 1.8 gives 200, 8 gives 45, 120 gives 3. A new entry should keep both
// properties, since the search in Fit_2D_Geometry settles ties by the order of the table.
constexpr float kAzimuthIncrements[21] = {1.0f,  1.2f,  1.5f,  1.8f,  2.0f,  4.0f,   5.0f,
                                          6.0f,  8.0f,  9.0f,  10.0f, 12.0f, 15.0f,  18.0f,
                                          20.0f, 30.0f, 45.0f, 60.0f, 90.0f, 120.0f, 180.0f};
// The largest tenth of a degree below a full turn, so that clamped azimuths do not show 360 beside
// 0 for the same direction.
constexpr float kAziMax = 359.9f;
#define DEG "\xC2\xB0"

// Does nothing while either window is missing, so the handlers may call it at any time. It returns
// void, which lets them leave with "return Message(n);". The index into TextTable is not checked
// here.
void Message(int text) {
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[static_cast<std::size_t>(text)]);
}

// The text from FormatTexts serves as the format itself, so it has to take exactly one int.
void Format_Message(int format, int number) {
    if (OKMess && Form1)
        OKMess->PMess(Sprintf(Form1->FormatTexts[static_cast<std::size_t>(format)].c_str(), number));
}

// Falls back to 0.6 when the resolution is zero or negative. The result is therefore always
// positive, which the divisions by it and the stepping loop in Fit_2D_Geometry rely on.
float Elev_Step() {
    return RAD.Elevation_Resolution[0] > 0 ? RAD.Elevation_Resolution[0] : 0.6f;
}
float Snap_Elev(float v) {
    return std::trunc(v / Elev_Step()) * Elev_Step();
}
float Snap_Tenth(float v) {
    return std::trunc(v * 10.0f) * 0.1f;
}

// Gives the lowest selected index, or -1 for none. The lists allow several selections, so insert
// and overwrite act on the topmost selected entry and ignore the rest.
int First_Selected(const plat::ListBox& l) {
    for (int i = 0; i < l.ItemCount(); ++i)
        if (l.Selected(i)) return i;
    return -1;
}

// Opens a gap at from by moving the entries above it one place up. It runs from the top down so
// that an entry is read before it is overwritten. It writes a[count], so the caller must first
// make sure that count is below the capacity of the table.
template <class T>
void Shift_Up(T* a, int from, int count) {
    for (int k = count; k > from; --k) a[k] = a[k - 1];
}

template <class T>
void Shift_Down(T* a, int from, int count) {
    for (int k = from; k + 1 < count; ++k) a[k] = a[k + 1];
}

}  // namespace

// ---- Edits

void TMeasDef::Check_Angle_Edit(plat::Edit& e, bool enter) {
    // The small addition keeps a typed multiple of the step from dropping one step when its float
    // lies just below the decimal value, because the snapping functions truncate.
    const float v = static_cast<float>(get_Edit_Float(e)) + 0.0001f;
    const bool elevation =
        &e == &EditConstAng || &e == &ScanStartAng || &e == &ScanStopAng || &e == &ScanDelAng;
    if (&e == &SamplesAtAngle) {
        e.SetText(Sprintf(" %d", get_Edit_Int(e)));
    } else if (&e == &Repetitions) {
        e.SetText(Sprintf("  %d", get_Edit_Int(e)));
    } else if (elevation && !enter) {
        // Without enter the value is forced into -90 to 180 and the text is always rewritten. With
        // enter, in the next branch, a value out of range leaves the text as it was typed.
        const float s = Snap_Elev(std::clamp(v, -90.0f, 180.0f));
        const char* f = &e == &ScanStartAng ? "%-.1f" DEG
                        : &e == &ScanDelAng ? "   %4.1f" DEG
                                            : "   %-.1f" DEG;
        e.SetText(Sprintf(f, s));
    } else if (elevation) {
        // The limits of 90.001 and 180.001 leave room for the 0.0001 added to v above: a typed 90
        // arrives as 90.0001 and must still pass.
        const float hi = &e == &EditConstAng ? 90.001f : &e == &ScanDelAng ? 180.0f : 180.001f;
        if (v > 0 && v <= hi) e.SetText(Sprintf("   %4.1f" DEG, Snap_Elev(v)));
    } else if (enter) {
        // ConstAziAng accepts a typed 360; the other azimuth edits stop short of it.
        const float hi = &e == &ConstAziAng ? 360.001f : 360.0f;
        if (v >= 0 && v < hi) e.SetText(Sprintf("   %5.1f" DEG, Snap_Tenth(v)));
    } else if (&e == &ScanDelAng2) {
        // A negative increment leaves the text alone, whereas the start and stop azimuths in the
        // last branch are pulled up to 0.
        const float c = std::min(v, kAziMax);
        if (c >= 0) e.SetText(Sprintf("   %5.1f" DEG, Snap_Tenth(c)));
    } else {
        e.SetText(Sprintf("   %5.1f" DEG, Snap_Tenth(std::clamp(v, 0.0f, kAziMax))));
    }
}

// ---- 2D geometry

void TMeasDef::Fit_2D_Geometry(bool adding) {
    // The results go back into the six angle edits and nowhere else, so a caller has to read the
    // edits after this call. The flag gathers the changes of both axes for a single message at the
    // end; swapping start and stop alone does not set it.
    bool adjusted = false;
    auto put = [](plat::Edit& e, float v) { e.SetText(Sprintf("   %5.1f" DEG, v)); };
    float a = static_cast<float>(get_Edit_Float(ScanDelAng2));
    float s = static_cast<float>(get_Edit_Float(ScanStartAng2));
    float e = static_cast<float>(get_Edit_Float(ScanStopAng2));
    if (adding && e < s) {
        std::swap(s, e);
        put(ScanStopAng2, e);
        put(ScanStartAng2, s);
    }
    // Takes the nearest allowed increment. The comparison is strict, so a tie keeps the smaller
    // one: 3.0 lies midway between 2.0 and 4.0 and becomes 2.0.
    float best = kAzimuthIncrements[0];
    for (float inc : kAzimuthIncrements)
        if (std::fabs(inc - a) < std::fabs(best - a)) best = inc;
    if (std::fabs(best - a) > 0.01f) {
        a = best;
        adjusted = true;
    }
    put(ScanDelAng2, a);
    // Whole steps that fit between start and stop. When adding, 0.001 guards against a quotient
    // just under a whole number. Otherwise the span is first cut to whole degrees, and the
    // comparison below can win back a step lost that way: a span of 4.8 at 1.2 counts 3 steps,
    // then moves on to the fourth.
    const int n = adding ? static_cast<int>((e - s + 0.001f) / a) : static_cast<int>(std::trunc(e - s) / a);
    float x = s + static_cast<float>(n) * a;
    // Chooses the nearer of two neighbouring grid points. From 0 in steps of 30, a stop of 100
    // goes to 90 and a stop of 110 goes to 120.
    if (std::fabs(e - x) > std::fabs(e - x - a)) x += a;
    if (std::fabs(e - x) > 0.01f) {
        adjusted = true;
        e = x;
    }
    put(ScanStopAng2, e);

    float d = static_cast<float>(get_Edit_Float(ScanDelAng));
    // Besides respecting the resolution, this keeps d above zero; the division below would fail
    // and the loop toward the stop would not end with a zero increment.
    if (d < Elev_Step()) {
        d = Elev_Step();
        adjusted = true;
        put(ScanDelAng, d);
    }
    float b = static_cast<float>(get_Edit_Float(ScanStartAng));
    float f = static_cast<float>(get_Edit_Float(ScanStopAng));
    if (adding && f < b) {
        std::swap(b, f);
        put(ScanStartAng, b);
        put(ScanStopAng, f);
    }
    // The elevation grid is counted down from 90, not up from the typed start. With steps of 2.4,
    // a start of 45 gives k = 18 and y = 46.8; the next point down, 44.4, is nearer and becomes
    // the start.
    int k = static_cast<int>((90.0f - b) / d);
    if (k == 0) k = 1;
    float y = 90.0f - static_cast<float>(k) * d;
    if (std::fabs(b - y) > 0.01f) {
        b = std::fabs(y - b) > std::fabs(y - d - b) ? y - d : y;
        // The nearer point can lie below the horizon. With steps of 4.8 and a start of 0, y is 3.6
        // and the nearer point is -1.2, so one step is added again and the start becomes 3.6.
        if (b < 0) b += d;
        adjusted = true;
    }
    put(ScanStartAng, b);
    y = b;
    while (y < f) y += d;
    // The loop ends at or past the wanted stop, so the point before it may be nearer. From 44.4 in
    // steps of 2.4, a stop of 50 is passed at 51.6 and goes back to 49.2. A point above 180 also
    // goes back one step.
    if (std::fabs(y - f) > std::fabs(y - d - f) || y > 180.0f) y -= d;
    if (std::fabs(y - f) > 0.01f) adjusted = true;
    put(ScanStopAng, y);
    if (adjusted) Message(463);
}

// ---- Scans

namespace {

// One row of the scan tables, held apart from them so that reading the edits and choosing the
// target index stay separate.
struct Scan_Entry {
    float elevStart, elevStop, elevIncr, aziStart, aziStop, aziIncr;
    std::int32_t samples;
};

}  // namespace

static Scan_Entry Read_Scan_Edits(const TMeasDef& m) {
    Scan_Entry s{};
    s.elevStart = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanStartAng));
    s.elevStop = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanStopAng));
    s.elevIncr = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanDelAng));
    s.aziStart = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanStartAng2));
    s.aziStop = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanStopAng2));
    s.aziIncr = static_cast<float>(TMeasDef::get_Edit_Float(m.ScanDelAng2));
    const std::int32_t n = TMeasDef::get_Edit_Int(m.SamplesAtAngle);
    // The sign and size of the count also carry the two 2D options: 5 samples are stored as 5 for
    // a plain scan, -5 with Scan3D and -1000005 with Multi90 as well. ClickScansExecute undoes
    // this, which needs a count from 1 to 1000000. Multi90 has no effect without Scan3D.
    s.samples = !m.Scan3D.Checked() ? n : m.Multi90.Checked() ? -n - 1000000 : -n;
    return s;
}

// Writes the same index in all seven parallel tables. It neither checks i nor changes ScanCount;
// both are up to the caller.
static void Store_Scan(TMeasDef& m, int i, const Scan_Entry& s) {
    m.ScanElevStart[i] = s.elevStart;
    m.ScanElevStop[i] = s.elevStop;
    m.ScanElevIncr[i] = s.elevIncr;
    m.ScanAziStart[i] = s.aziStart;
    m.ScanAziStop[i] = s.aziStop;
    m.ScanAziIncr[i] = s.aziIncr;
    m.ScanSamples[i] = s.samples;
}

// An entry's label is its position plus one, so after an insertion or deletion all labels are made
// anew. The three lists must keep the same length as the scan tables, because their indices are
// used as scan indices.
void TMeasDef::Rebuild_Scan_Lists() {
    std::vector<std::string> scans, numbers;
    for (int k = 1; k <= ScanCount; ++k) {
        scans.push_back(Sprintf("     Scan #%d", k));
        numbers.push_back(Sprintf("#%d", k));
    }
    ScanLB.SetItems(scans);
    StartScanLB.SetItems(numbers);
    StopScanLB.SetItems(numbers);
}

void TMeasDef::Rebuild_Frame_List() {
    std::vector<std::string> frames;
    for (int k = 1; k <= FrameCount; ++k) frames.push_back(Sprintf("     Frame #%d", k));
    FrameLB.SetItems(frames);
}

// A full table refuses one more scan or frame with the message of a missing selection: nothing
// beyond the hundredth entry may be written.
void TMeasDef::AddScanExecute() {
    if (ScanCount >= MaxScans) return Message(464);
    // Has to come before the edits are read, or the table would receive the angles from before the
    // fit.
    if (Scan3D.Checked()) Fit_2D_Geometry(true);
    Scan_Entry s = Read_Scan_Edits(*this);
    // The noise source is coded in the start elevation: 45 is stored as 2045. ClickScansExecute
    // recognises a start above 1000 and takes the 2000 off again.
    if (NoiseSourceEnable.Checked()) s.elevStart += 2000.0f;
    Store_Scan(*this, ScanCount, s);
    ++ScanCount;
    ScanLB.AddItem(Sprintf("     Scan #%d", ScanCount));
    StartScanLB.AddItem(Sprintf("#%d", ScanCount));
    StopScanLB.AddItem(Sprintf("#%d", ScanCount));
}

void TMeasDef::InsertScanExecute() {
    if (ScanCount == 0) return Message(464);
    const int i = First_Selected(ScanLB);
    if (i < 0) return Message(460);
    if (ScanCount >= MaxScans) return Message(464);
    // The new scan goes in front of the selected one. All tables shift by the old ScanCount, hence
    // before it is raised; the samples need their own call because they are integers.
    for (float* a : {ScanElevStart, ScanElevStop, ScanElevIncr, ScanAziStart, ScanAziStop, ScanAziIncr})
        Shift_Up(a, i, ScanCount);
    Shift_Up(ScanSamples, i, ScanCount);
    Store_Scan(*this, i, Read_Scan_Edits(*this));
    ++ScanCount;
    Rebuild_Scan_Lists();
}

void TMeasDef::OverwScanExecute() {
    const int i = First_Selected(ScanLB);
    if (ScanCount == 0 || i < 0) return Message(469);
    if (Scan3D.Checked()) Fit_2D_Geometry(false);
    Store_Scan(*this, i, Read_Scan_Edits(*this));
    Format_Message(66, i + 1);
}

void TMeasDef::DeleteScanExecute() {
    if (ScanCount == 0) return Message(459);
    if (First_Selected(ScanLB) < 0) return Message(460);
    std::vector<bool> selected;
    for (int k = 0; k < ScanCount; ++k) selected.push_back(ScanLB.Selected(k));
    // Closes the gaps in place. kept never exceeds k, so no entry is overwritten before it has
    // been read. Deleting the second of four scans copies index 2 to 1 and 3 to 2, and leaves a
    // count of 3.
    int kept = 0;
    for (int k = 0; k < ScanCount; ++k) {
        if (selected[static_cast<std::size_t>(k)]) continue;
        ScanElevStart[kept] = ScanElevStart[k];
        ScanElevStop[kept] = ScanElevStop[k];
        ScanElevIncr[kept] = ScanElevIncr[k];
        ScanAziStart[kept] = ScanAziStart[k];
        ScanAziStop[kept] = ScanAziStop[k];
        ScanAziIncr[kept] = ScanAziIncr[k];
        ScanSamples[kept] = ScanSamples[k];
        ++kept;
    }
    ScanCount = kept;
    if (ScanCount > 0) {
        Rebuild_Scan_Lists();
    } else {
        ScanLB.ClearItems();
        StartScanLB.ClearItems();
        StopScanLB.ClearItems();
    }
    // Frames name their scans by index, and a deletion moves those indices, so all frames are
    // dropped with it.
    FrameCount = 0;
    FrameLB.ClearItems();
}

void TMeasDef::ClickScansExecute() {
    if (ScanCount == 0) return Message(467);
    // With several scans selected, each one writes the edits in turn and the last one remains
    // shown.
    for (int i = 0; i < ScanCount && i < ScanLB.ItemCount(); ++i) {
        if (!ScanLB.Selected(i)) continue;
        float start = ScanElevStart[i];
        NoiseSourceEnable.SetChecked(start > 1000.0f);
        if (start > 1000.0f) start -= 2000.0f;
        ScanStartAng.SetText(Sprintf("  %4.1f" DEG, start));
        ScanStopAng.SetText(Sprintf("  %4.1f" DEG, ScanElevStop[i]));
        ScanDelAng.SetText(Sprintf("  %4.1f" DEG, ScanElevIncr[i]));
        ScanStartAng2.SetText(Sprintf("  %5.1f" DEG, ScanAziStart[i]));
        ScanStopAng2.SetText(Sprintf("  %5.1f" DEG, ScanAziStop[i]));
        ScanDelAng2.SetText(Sprintf("  %5.1f" DEG, ScanAziIncr[i]));
        const std::int32_t n = ScanSamples[i];
        if (n < 0) {
            Scan3D.SetChecked(true);
            Multi90.SetChecked(n < -1000000);
            SamplesAtAngle.SetText(Sprintf("  %d", n < -1000000 ? -n - 1000000 : -n));
        } else {
            Scan3D.SetChecked(false);
            Multi90.SetChecked(false);
            SamplesAtAngle.SetText(Sprintf("  %d", n));
        }
    }
}

// ---- Frames

namespace {

// Reports the first missing choice only. The comma operator shows the message and then yields
// false.
bool Frame_Scans_Selected(const TMeasDef& m) {
    if (First_Selected(m.StartScanLB) < 0) return Message(465), false;
    if (First_Selected(m.StopScanLB) < 0) return Message(466), false;
    return true;
}

}  // namespace

void TMeasDef::AddFrameExecute() {
    if (!Frame_Scans_Selected(*this)) return;
    if (FrameCount >= MaxFrames) return Message(472);
    // Stores zero-based indices, although the list shows them from one: choosing "#3" stores 2.
    FrameStartScan[FrameCount] = First_Selected(StartScanLB);
    FrameStopScan[FrameCount] = First_Selected(StopScanLB);
    FrameRepetitions[FrameCount] = get_Edit_Int(Repetitions);
    ++FrameCount;
    FrameLB.AddItem(Sprintf("     Frame #%d", FrameCount));
}

void TMeasDef::InsertFrameExecute() {
    const int i = First_Selected(FrameLB);
    if (FrameCount == 0 || i < 0) return Message(464);
    if (!Frame_Scans_Selected(*this)) return;
    if (FrameCount >= MaxFrames) return Message(472);
    // Must run with the old FrameCount, before the three fields of the freed row are filled.
    for (std::int32_t* a : {FrameStartScan, FrameStopScan, FrameRepetitions}) Shift_Up(a, i, FrameCount);
    FrameStartScan[i] = First_Selected(StartScanLB);
    FrameStopScan[i] = First_Selected(StopScanLB);
    FrameRepetitions[i] = get_Edit_Int(Repetitions);
    ++FrameCount;
    Rebuild_Frame_List();
}

void TMeasDef::OverwFrameExecute() {
    if (FrameCount == 0) return Message(471);
    const int i = First_Selected(FrameLB);
    if (i < 0) return Message(472);
    if (!Frame_Scans_Selected(*this)) return;
    FrameStartScan[i] = First_Selected(StartScanLB);
    FrameStopScan[i] = First_Selected(StopScanLB);
    FrameRepetitions[i] = get_Edit_Int(Repetitions);
    Format_Message(67, i + 1);
}

void TMeasDef::DeleteFrameExecute() {
    if (FrameCount == 0) return Message(461);
    if (First_Selected(FrameLB) < 0) return Message(462);
    int kept = 0;
    // The selection can be read from the list during the compaction because the list is not
    // rebuilt until the loop has ended.
    for (int k = 0; k < FrameCount; ++k) {
        if (FrameLB.Selected(k)) continue;
        FrameStartScan[kept] = FrameStartScan[k];
        FrameStopScan[kept] = FrameStopScan[k];
        FrameRepetitions[kept] = FrameRepetitions[k];
        ++kept;
    }
    FrameCount = kept;
    if (FrameCount > 0)
        Rebuild_Frame_List();
    else
        FrameLB.ClearItems();
}

void TMeasDef::ClickFramesExecute() {
    if (FrameCount == 0) return Message(468);
    if (First_Selected(FrameLB) < 0) return;
    // Both lists allow several selections, so old ones would stay and First_Selected could pick
    // them for the next frame. The check above returns before this point, so a click without a
    // selected frame keeps the scans chosen so far.
    for (int i = 0; i < ScanLB.ItemCount(); ++i) {
        StartScanLB.SetSelected(i, false);
        StopScanLB.SetSelected(i, false);
    }
    for (int i = 0; i < FrameCount && i < FrameLB.ItemCount(); ++i) {
        if (!FrameLB.Selected(i)) continue;
        // A frame from a definition file may name a scan that does not exist: nothing is selected
        // for it then.
        if (FrameStartScan[i] >= 0 && FrameStartScan[i] < StartScanLB.ItemCount()) {
            StartScanLB.SetSelected(FrameStartScan[i], true);
        }
        if (FrameStopScan[i] >= 0 && FrameStopScan[i] < StopScanLB.ItemCount()) {
            StopScanLB.SetSelected(FrameStopScan[i], true);
        }
        Repetitions.SetText(Sprintf("  %d", FrameRepetitions[i]));
    }
}
