/*
 * Imports a radiosonde text file into the profile set of the viewer that asked for it. The flow
 * runs from the three column edits through the file dialog to Import_File, which reads the text,
 * has Parse_Radiosonde_Text check and convert it, stores the profile and informs the viewers.
 * TargetViewer must be set beforehand, as it selects both the set and the viewer. An import is all
 * or nothing: until the whole text has passed, the earlier profile, file name and columns stay in
 * force.
 */
#include "filemgmt/TRS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "files/AltitudeBounds.h"
#include "files/ConfigurationFields.h"
#include "live/ChartFrame.h"
#include "retrieval/LineReader.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/ProfileRecords.h"
#include "viewers/THPCDisp.h"
#include "viewers/THPCSingle1.h"
#include "viewers/TTPCSingle1.h"
#include "viewers/TTempProf.h"
#include "viewers/TTempProfB.h"

TRS* RS = nullptr;

namespace {

constexpr const char* Window_Caption = "Radiosonde File Format";
constexpr const char* Context = "Radiosonde import";
constexpr float Celsius_Zero = 273.15f;
// What an ascent can measure: colder than the coldest mesopause or hotter than boiling water is
// damage, as is a humidity far beyond saturation (a sonde's sensor reads a little above 100 %
// in cloud). Such values would also stretch the profile windows' axes without end.
constexpr float Lowest_Celsius = -200.0f, Highest_Celsius = 100.0f;
constexpr float Lowest_Humidity = 0.0f, Highest_Humidity = 110.0f;

// Both ends belong to the range. NaN fails both comparisons, so it counts as outside without a
// test of its own.
bool Within(float v, float low, float high) {
    return v >= low && v <= high;
}
constexpr int Text_Display_RS = 49;  // "Display RS Data", followed by "Hide RS Data"

// The parts are joined with "|", the window caption last; OKMess takes the text in this form.
std::string Message(const std::string& first, const std::string& second) {
    return first + "|" + second + "|" + Window_Caption;
}

// Without the message window the text is dropped, so callers must still act on the failure
// themselves.
void Report(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

std::string Columns_Message() {
    return Message(Sprintf("The column numbers must lie between 1 and %d.", viewer::Max_Sonde_Columns),
                   "Nothing was imported.");
}

// A column number typed into an edit: a whole number from 1 to the numbers a line can hold.
std::optional<std::int32_t> Column_Of(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const long v = std::strtol(begin, &end, 10);
    while (*end == ' ') ++end;
    // The whole text must be used up, apart from trailing blanks: "3 " gives 3, while "3a", "2.5"
    // and an empty edit are refused.
    if (end == begin || *end != 0 || v < 1 || v > viewer::Max_Sonde_Columns) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The overlay switch of a viewer after an import: on, with its caption.
void Show_Overlay_On(plat::Button& button, std::int32_t shown) {
    // The caption names what the next click will do, so an overlay that is shown gets "Hide RS
    // Data".
    button.SetEnabled(true);
    button.SetCaption(shown == 0 ? Chart_Text(Text_Display_RS, "Display RS Data")
                                 : Chart_Text(Text_Display_RS + 1, "Hide RS Data"));
}

}  // namespace

// A level outside the arrays and a height that is not finite both give 0. The clamp comes before
// the rounding, so the result always fits the integer; 1234.5 gives 1235.
std::int32_t RS_Profile::Whole_Metres(std::int32_t level) const {
    const float h = level >= 0 && level < Max_Levels ? Height[level] : 0.0f;
    if (!std::isfinite(h)) return 0;
    return static_cast<std::int32_t>(
        std::lround(std::clamp<double>(h, altitude::Lowest_Metres, altitude::Highest_Metres)));
}

// The result holds either a profile with its level count or a message, and callers tell them apart
// by whether Profile is set. The levels gather in a separate profile that is moved over only at
// the end, so a text that fails halfway leaves no partial data.
RS_Import Parse_Radiosonde_Text(std::string_view text, const RS_Columns& columns, const std::string& name) {
    RS_Import result;
    // The highest of the three column numbers is how many numbers a data line must hold. For
    // columns 1, 3 and 5 that is 5.
    const int largest = std::max({columns.Alt, columns.Temp, columns.Hum});
    if (std::min({columns.Alt, columns.Temp, columns.Hum}) < 1 || largest > viewer::Max_Sonde_Columns) {
        result.Message = Columns_Message();
        return result;
    }
    auto profile = std::make_unique<RS_Profile>();
    std::int32_t levels = 0;
    bool tooMany = false, outOfRange = false;
    float badHeight = 0.0f;  // a finite height outside the band, when one stopped the import
    // The handler returns true to go on and false to stop at the first bad line. Lines that hold
    // values have at least as many as the largest column, which the unchecked accesses below rely
    // on.
    viewer::For_Each_Sonde_Line(text, largest, [&](std::string_view, std::span<const float> values) {
        if (values.empty()) return true;  // a header line
        // Tested before the values are read, so a file of exactly Max_Levels levels passes and one
        // more is refused. The expression sets the flag and returns false in one step.
        if (levels == RS_Profile::Max_Levels) return !(tooMany = true);
        // Column numbers count from 1, the values from 0.
        const float h = values[static_cast<std::size_t>(columns.Alt - 1)];
        const float celsius = values[static_cast<std::size_t>(columns.Temp - 1)];
        // The limits apply to the Celsius value from the file, but the profile stores kelvin: 20
        // becomes 293.15.
        const float t = celsius + Celsius_Zero;
        const float rh = values[static_cast<std::size_t>(columns.Hum - 1)];
        // A height that is not finite is caught here, so that the check below deals only with
        // heights that can be printed in its message.
        if (!std::isfinite(h) || !Within(celsius, Lowest_Celsius, Highest_Celsius) ||
            !Within(rh, Lowest_Humidity, Highest_Humidity))
            return !(outOfRange = true);
        if (!altitude::Plausible(h)) {
            // Zero can stand for "no bad height" because it lies inside the accepted band and so
            // never gets here.
            badHeight = h;
            return false;
        }
        profile->Height[levels] = h;
        profile->Temperature[levels] = t;
        profile->RelativeHumidity[levels] = rh;
        // The absolute humidity is not in the file; it is derived from the kelvin temperature and
        // the relative humidity, so it must follow their checks.
        profile->AbsHumidity[levels] = TTempProf::calc_Absolute_Humidity(t, rh) * 1000.0f;
        ++levels;
        return true;
    });
    // Each of the first three faults stops the reading, so at most one of them is set. The count
    // rises only for accepted lines, hence levels + 1 names the line at fault: after 12 good
    // levels the message says level 13.
    if (tooMany)
        result.Message =
            Message(Sprintf("%s holds more than %d levels;", name.c_str(), RS_Profile::Max_Levels),
                    "nothing was imported.");
    else if (badHeight != 0.0f)
        result.Message = Message(Sprintf("%s: the height of level %d (%g m)", name.c_str(), levels + 1,
                                         static_cast<double>(badHeight)),
                                 "lies outside -500 m to 100 km; nothing was imported.");
    else if (outOfRange)
        result.Message =
            Message(Sprintf("%s: a value of level %d is out of range;", name.c_str(), levels + 1),
                    "nothing was imported.");
    else if (levels == 0)
        result.Message = Message(Sprintf("%s holds no data line of %d numbers;", name.c_str(), largest),
                                 "check the column numbers.");
    else
        result.Profile = std::move(profile), result.Levels = levels;
    return result;
}

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<RS, &TRS::CurrentEntryIndex>(Config_Id::RS_CurrentEntryIndex),
    });
}

}  // namespace

TRS::TRS() {
    Bind_Configuration_Settings();
    SetCaption(Window_Caption);
    SetClientSize(414, 208);
    Label1.SetBounds(16, 20, 170, 16);
    AltEdit.SetBounds(200, 16, 60, 22);
    Label2.SetBounds(16, 52, 170, 16);
    TempEdit.SetBounds(200, 48, 60, 22);
    Label3.SetBounds(16, 84, 170, 16);
    HumEdit.SetBounds(200, 80, 60, 22);
    Label4.SetBounds(16, 118, 380, 16);
    LoadRS.SetBounds(16, 160, 180, 28);
    CloseBut.SetBounds(300, 160, 98, 28);
    CloseBut.SetCancel(true);
    OpenRSFile.Filter = "Radiosonde Text Files (*.TXT)|*.TXT";
    OnShow = [this] { FormShow(); };
    LoadRS.OnClick = [this] { LoadRSClick(); };
    CloseBut.OnClick = [this] { Close(); };
}

// The edits are refilled at each showing from the stored columns, which Import_File updates only
// on success. Numbers typed without an import are therefore lost when the window is shown again.
void TRS::FormShow() {
    AltEdit.SetText(std::to_string(AltColumn));
    TempEdit.SetText(std::to_string(TempColumn));
    HumEdit.SetText(std::to_string(HumColumn));
}

// Gives all three columns or nothing, so one bad edit makes the whole set unusable.
std::optional<RS_Columns> TRS::Edited_Columns() const {
    const auto alt = Column_Of(AltEdit.Text()), temp = Column_Of(TempEdit.Text()),
               hum = Column_Of(HumEdit.Text());
    if (!alt || !temp || !hum) return std::nullopt;
    return RS_Columns{*alt, *temp, *hum};
}

// Returns the address of the owning pointer, so that the caller can replace the viewer's profile.
// Any TargetViewer other than 1 to 3 gives null.
std::unique_ptr<RS_Profile>* TRS::Target_Set() {
    switch (TargetViewer) {
        case 1:
            return &TPCProfile;
        case 2:
            return &TPBProfile;
        case 3:
            return &HPCProfile;
        default:
            return nullptr;
    }
}

void TRS::LoadRSClick() {
    // Checked before the dialog opens, so that the user does not choose a file in vain;
    // Import_File reads the edits again for itself.
    if (!Edited_Columns()) {
        Report(Columns_Message());
        return;
    }
    OpenRSFile.Title = Window_Caption;
    // The configured directory serves only while the dialog has none, so a directory already set
    // there is kept.
    if (Form1 && OpenRSFile.InitialDir.empty()) OpenRSFile.InitialDir = Form1->RSDir;
    if (!OpenRSFile.Execute()) return;
    Import_File(OpenRSFile.FileName);
}

// Every check comes before the first change to the window's state, and each failure is reported to
// the user before false is returned.
bool TRS::Import_File(const std::string& path) {
    std::unique_ptr<RS_Profile>* target = Target_Set();
    const std::optional<RS_Columns> columns = Edited_Columns();
    const std::string name = Extract_File_Name(path);
    std::string text;
    if (!columns) {
        Report(Columns_Message());
        return false;
    }
    if (!target) {
        Report(Message("No viewer asked for a radiosonde import;", "nothing was imported."));
        return false;
    }
    if (!viewer::Read_Sonde_Text(Context, path, text)) {
        Report(Message("The radiosonde file could not be read:", name));
        return false;
    }
    RS_Import import = Parse_Radiosonde_Text(text, *columns, name);
    if (!import.Profile) {
        Report(import.Message);
        return false;
    }
    *target = std::move(import.Profile);
    FileName = path;
    AltColumn = columns->Alt, TempColumn = columns->Temp, HumColumn = columns->Hum;
    // The viewers are told only the number of levels, so the new profile has to be in its set
    // before this call.
    Hand_Over_Import(import.Levels);
    return true;
}

// Only the viewer that asked is told of the levels, and only if its window exists. The humidity
// viewer is updated field by field, including its overlay button, while the two temperature
// viewers do this in a method of their own.
void TRS::Hand_Over_Import(std::int32_t levels) {
    levels = std::clamp(levels, 0, RS_Profile::Max_Levels);
    if (TargetViewer == 1 && TempProf) TempProf->Radiosonde_Imported(levels);
    if (TargetViewer == 2 && TempProfB) TempProfB->Radiosonde_Imported(levels);
    if (TargetViewer == 3 && HPCDisp) {
        HPCDisp->RSLevelCount = levels;
        HPCDisp->ShowRSData = 1;
        Show_Overlay_On(HPCDisp->DispRadDataBut, HPCDisp->ShowRSData);
    }
    // Both single-profile windows are marked as loaded, whichever viewer asked for the import.
    if (TPCSingle1) TPCSingle1->RS_Loaded = 1;
    if (HPCSingle1) HPCSingle1->RS_Loaded = 1;
}
