/*
 * Specialises the shared time-height viewer for full-troposphere temperature files and builds
 * composite charts from them. A constant table gives the base class its texts, ranges and file
 * functions, while small overrides tell it which windows belong to a pick. The composite is made
 * in Button4Click, which pairs the loaded TPC file with the TPB file of the same name, merges them
 * sample by sample and stores the result under a third name. The settings kept in the
 * configuration file are bound during static initialisation.
 */
#include "viewers/profiles/TTempProf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/CalibrationWindow.h"
#include "files/BinaryRecords.h"
#include "files/Configuration.h"
#include "live/charts/ChartFrame.h"
#include "products/profiles/TPCWindow.h"
#include "retrieval/Humidity.h"
#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTPCSingle2.h"

namespace mt = message_text;

plat::Lazy_Form<TTempProf> TempProf{"TempProf"};

namespace {

constexpr int Text_Empty_TPB = 359, Text_Composite_Done = 360, Text_No_TPC = 361, Text_Composite_Help = 640;
constexpr int Format_Not_Found = 59;
// Two inputs of 100 levels each fit even if they share no altitude.
constexpr int Merged_Levels = 200;  // what the merge may give before the file's 100 are checked

// clang-format off
const Time_Height_Kind Troposphere_Kind{
    .Caption = "Temperature Profiles (Full Troposphere)", .Client_Width = 673, .Client_Height = 511,
    .Caption_Format = 22, .Caption_Fallback = "Temperature Profiles (Full Troposphere)  <%s>",
    .Test = &Files::test_for_TPC_file, .Open = &Files::open_TPC_file,
    .Wrong_Type_Text = 357,
    .Wrong_Type_Fallback = "The selected file is not a|Temperature Profile Chart!|File Identification",
    .Unit = "TPCDispWin", .Class = "TTempProf",
    .Open_Filter = "Temp. Profile Chart (*.TPC)|*.TPC|Radiosonde Text Files (*.TXT)|*.TXT",
    .Default_Alt_Min = 0, .Default_Alt_Max = 12000,
    .Default_File_Min = 225, .Default_File_Max = 300, .Default_Color_Min = 0, .Default_Color_Max = 300,
    .Contour_Caption = "Temperature Contours", .Contours = Contour_Default::Temperature,
    .Temperature = true, .Least_Alt_Span = 50, .Reset_Alt_Max = 10000, .Least_Display_Span = 0,
    .Legend_Unit = "T[K]", .Legend_Unit_X = 10, .Legend_Format = "%-.1f", .Contour_Label_Format = "%-.1f",
    .Signed_Rain_Flag = true, .Least_Colour_Span = 0,
    .Axis_Lowest = 150, .Axis_Highest = 400, .Axis_Least_Span = 5, .Axis_Code = 4, .Axis_Format = " %5.1f K",
    .Zoom_Least_Seconds = 200, .Zoom_Least_Metres = 500, .Entry_Code = 1, .Filter_Code = 2,
    .Contour_Low = 150, .Contour_Low_Included = false, .Contour_High = 400, .Contour_Format = " %5.1f K",
    .Filter_Defaults = {0, 1, 0, 1, 12, 5, 5.0f}, .Close_Top = 436};
// clang-format on

void Message(const std::string& text) {
    // Without the message window the text is dropped, and the caller goes on as if it had been
    // shown.
    if (OKMess) OKMess->PMess(text);
}

// The name with its last three characters replaced.
std::string Replace_Tail(const std::string& name, const char* tail) {
    // The dot is kept: "A.TPC" with "TPB" gives "A.TPB", and that with "CMP.TPC" gives
    // "A.CMP.TPC". A name of three characters or fewer gives the tail alone.
    return name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + tail;
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TempProf, &TTempProf::AngCB>(Config_Id::TempProf_AngCB),
        Config_Member<TempProf, &TTempProf::AutoColorScale>(Config_Id::TempProf_AutoColorScale),
        Config_Member<TempProf, &TTempProf::ColorMin>(Config_Id::TempProf_ColorMin),
        Config_Member<TempProf, &TTempProf::ColorMax>(Config_Id::TempProf_ColorMax),
        Config_Member<TempProf, &TTempProf::Filter>(Config_Id::TempProf_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TTempProf::TTempProf()
    : Time_Height_Viewer(Troposphere_Kind),
      GroupBox3(this, "Composite Temperature Profiles"),
      Button4(&GroupBox3, "&Generate Composite Temperature Profile Chart"),
      BitBtn7(&GroupBox3, "?"),
      RSMatchMarker(this) {
    // There is nothing to display until Radiosonde_Imported enables the button.
    DispRadDataBut.SetEnabled(false);
    GroupBox3.SetBounds(8, 462, 500, 46);
    Button4.SetBounds(8, 16, 300, 24);
    Place_Help_Button(BitBtn7, 314, 17, 22, 22);
    // A dot of 2 by 2 pixels at the right edge, at x = 670 for the width of 673; it is visible
    // only while the match mode is on.
    RSMatchMarker.SetBounds(Kind.Client_Width - 3, 1, 2, 2);
    RSMatchMarker.SetColor(plat::colors::Black);
    RSMatchMarker.SetVisible(false);
    Button4.OnClick = [this] { Button4Click(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    OnDblClick = [this] { FormDblClick(); };
}

viewer::Single_Profile_Frame* TTempProf::Profile_Form() const {
    return TPCSingle1;
}

// Has to follow the showing of the profile, because the dew points and the diagram are made from
// the profile that window has just been given.
void TTempProf::Profile_Shown() {
    if (TPCSingle1) TPCSingle1->draw_DewPoint_and_SkewT();
}

viewer::Level_Series_Form* TTempProf::Altitude_Form() const {
    return TPCSingle2;
}

// Replaces the base list in order to add the diagram window. Entries may be null, which FormClose
// allows for.
std::vector<plat::Form*> TTempProf::Companion_Forms() const {
    return {TPCSingle1.existing(), TPCSingle2.existing(), SkewT.existing()};  // never made just to be closed
}

void TTempProf::BitBtn7Click() {
    Show_Help_Topic(Text_Composite_Help, "Composite Temperature Profiles",
                    "Composite_Temperature_Profiles.rtf");
}

void TTempProf::FormDblClick() {
    RSMatchMode = RSMatchMode == 0 ? 1 : 0;
    RSMatchMarker.SetVisible(RSMatchMode == 1);
}

// Checks both inputs, finds the common level list with a trial merge, writes the header, then
// merges one record per TPC sample. Everything up to the opening of the working file can return
// without having changed anything on disk.
void TTempProf::Button4Click() {
    const std::string context = Context("Button4Click");
    if (ChartLoaded == 0) return Message(Chart_Text(Text_No_TPC, "No *.TPC file loaded!| |Error"));
    // The partner is derived from the file the user chose, not from DisplayFileName, which may be
    // a filtered copy.
    const std::string tpbName = Replace_Tail(OpenedFileName, "TPB");
    if (!FileStore.safe_exists(context, tpbName)) {
        const FormatText& f = viewer::Format_Or(Format_Not_Found, FormatText(200, "%s|not found!|Error"));
        return Message(Sprintf(f.c_str(), tpbName.c_str()));
    }
    if (!FileStore.safe_exists(context, OpenedFileName)) return;
    // Both files are checked whole before anything is written: the counts of their headers
    // must match their lengths, so that no read runs past a file.
    Product_File_Info tpc, tpb;
    if (!FileStore.open_TPB_file(tpbName, &tpb)) {
        if (tpb.Status == DataFileStatus::NoRecords)
            return Message(Chart_Text(Text_Empty_TPB, "Corresponding TPB file is empty!| |No Samples"));
        return viewer::Report_Refused(tpb.Status);
    }
    if (!FileStore.open_TPC_file(OpenedFileName, &tpc)) return viewer::Report_Refused(tpc.Status);
    // These bounds protect the fixed arrays below: tC and tB take 100 values each, and merged
    // takes the levels of both.
    const std::int32_t kC = tpc.LevelCount, kB = tpb.LevelCount;
    if (kC < 1 || kC > Time_Height_Max_Levels || kB < 1 || kB > Time_Height_Max_Levels)
        return viewer::Report_Too_Many("levels", std::max(kC, kB), Time_Height_Max_Levels);
    std::array<float, Time_Height_Max_Levels> zeros{};
    std::array<float, Merged_Levels> merged{};
    std::array<std::int32_t, Merged_Levels> altitudes{};
    // The merge of all-zero profiles serves only to obtain k and the altitudes, which the header
    // needs before the first record is written; its temperatures are discarded.
    std::int32_t k = 0;
    TPCWindow::merge_TPB_TPC_Profile(zeros.data(), tpc.Altitudes.data(), kC, zeros.data(),
                                     tpb.Altitudes.data(), kB, merged.data(), altitudes.data(), k);
    // The composite is a profile file like any other, and its viewers show 100 levels.
    if (k < 1 || k > Time_Height_Max_Levels)
        return viewer::Report_Too_Many("composite levels", k, Time_Height_Max_Levels);

    // The measurement's own composite file of that name is replaced only when the user says so;
    // the new one grows under a working name and takes the name only when it is whole.
    const std::string output = Replace_Tail(tpbName, "CMP.TPC"), work = output + ".TMP";
    if (!viewer::Replacing_Allowed(output)) return;
    const int hC = FileStore.safe_open(context, OpenedFileName, "rb");
    const int hB = FileStore.safe_open(context, tpbName, "rb");
    std::int32_t code = 0;
    const bool opened = hC >= 0 && hB >= 0 && FileStore.safe_read(context, &code, 4, 1, hC);
    // The working file is opened only when both inputs are open and the first field was read, so a
    // failed input creates no output. Mode "w+b" empties a working file left from an earlier run.
    const int hOut = opened ? FileStore.safe_open(context, work, "w+b") : -1;
    if (hOut < 0) {
        // Either input may have opened although the other did not, so each handle is tested before
        // it is closed.
        for (int h : {hC, hB})
            if (h >= 0) FileStore.safe_close(h);
        return;
    }
    Record_Builder header;
    // The header is seven 4-byte fields followed by k altitudes, 28 + 4k bytes, so 268 for k = 60.
    // The first field is copied from the TPC file, and the extremes span both sources: minima of
    // 215 and 270 K give 215.
    header.i32(code)
        .i32(tpc.SampleCount)
        .f32(std::min(tpc.Minimum, tpb.Minimum))
        .f32(std::max(tpc.Maximum, tpb.Maximum));
    header.i32(tpc.TimeReference).i32(tpc.RetrievalMethod).i32(k);
    for (std::int32_t i = 0; i < k; ++i) header.i32(altitudes[static_cast<std::size_t>(i)]);
    bool ok = FileStore.safe_write(context, header.data().data(), 1, header.size(), hOut);

    viewer::Record_Blocks cRecords(FileStore, context, hC, tpc.Geometry, 0, tpc.SampleCount);
    viewer::Record_Blocks bRecords(FileStore, context, hB, tpb.Geometry, 0, tpb.SampleCount);
    std::array<float, Time_Height_Max_Levels> tB{}, tC{};
    // A record is a 4-byte time, one further byte, then the values, so value i starts at byte 5 +
    // 4i and value 3 at byte 17.
    auto read_values = [](std::span<const std::uint8_t> r, std::int32_t n, float* out) {
        for (std::int32_t i = 0; i < n; ++i)
            out[i] = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(i));
    };
    // The first TPB record is taken before the loop, so that timeB and tB already hold a sample
    // when the first TPC record looks for its partner.
    std::span<const std::uint8_t> b = bRecords.Next();
    ok = ok && !b.empty();
    std::int32_t timeB = ok ? viewer::Record_I32(b, 0) : 0;
    if (ok) read_values(b, kB, tB.data());
    // Counts the TPB records taken. The walk only goes forward, which relies on ascending times.
    // With TPB times 100, 160, 220 and TPC times 90, 150, 230 the partners are 100, 160 and 220,
    // the last because no record is left.
    std::int32_t j = 1;
    for (std::int32_t i = 0; ok && i < tpc.SampleCount; ++i) {
        const std::span<const std::uint8_t> c = cRecords.Next();
        // Leaving here does not clear ok; the Failed() tests after the loop catch a read error.
        if (c.empty()) break;
        const std::int32_t timeC = viewer::Record_I32(c, 0);
        read_values(c, kC, tC.data());
        // The partner is the first boundary-layer sample at or after this one, else the last.
        while (timeB < timeC && j < tpb.SampleCount) {
            b = bRecords.Next();
            if (b.empty()) break;
            timeB = viewer::Record_I32(b, 0);
            read_values(b, kB, tB.data());
            ++j;
        }
        std::int32_t kOut = 0;
        TPCWindow::merge_TPB_TPC_Profile(tC.data(), tpc.Altitudes.data(), kC, tB.data(), tpb.Altitudes.data(),
                                         kB, merged.data(), altitudes.data(), kOut);
        Record_Builder r;
        // Time and flag byte come from the TPC record, so the composite keeps that file's time
        // base. The header's k, not kOut, sets the length: 5 + 4k bytes, 245 for k = 60.
        r.i32(timeC).u8(c[4]);
        for (std::int32_t m = 0; m < k; ++m) r.f32(merged[static_cast<std::size_t>(m)]);
        ok = FileStore.safe_write(context, r.data().data(), 1, r.size(), hOut);
    }
    // The flush brings out write errors while they can still count against ok.
    ok = ok && !cRecords.Failed() && !bRecords.Failed() && FileStore.safe_flush(context, hOut);
    // All handles are closed before the move, since Windows can refuse to rename a file that is
    // open.
    for (int h : {hC, hB, hOut}) FileStore.safe_close(h);
    const bool stored = ok && FileStore.safe_move(work, output, context, 0);
    if (stored)
        return Message(
            Chart_Text(Text_Composite_Done, "Composite *.CMP.TPC file|successfully created!|Success"));
    FileStore.safe_delete(context, work);
    // If ok still holds, the data were written and only the move failed, which has its own
    // message; otherwise reading or writing went wrong.
    if (ok) return Message(Program_Text(mt::Composite_Not_Written));
    viewer::Report_Inconsistent();
}

float TTempProf::calc_Absolute_Humidity(float kelvin, float rh) {
    return Absolute_Humidity_Of(kelvin, rh);
}
