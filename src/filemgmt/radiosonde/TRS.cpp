/*
 * Turns radiosonde text files into height, temperature and humidity profiles for the viewers, and
 * runs the window that sets the layout of such files. A layout goes from the database into
 * entries_, as a copy into working_, and on into the fields; Edited_Format reads the fields back
 * for an import or a new entry. Import_File hands that layout and the file's text to
 * Parse_Radiosonde_Text, which touches no window state, and only a parsed profile replaces the one
 * chosen by TargetViewer. TargetViewer must be 1, 2 or 3 by then. Hand_Over_Import passes on the
 * level count, which the profile does not carry.
 */
#include "filemgmt/radiosonde/TRS.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/AltitudeBounds.h"
#include "files/ConfigurationFields.h"
#include "live/charts/ChartFrame.h"
#include "retrieval/LineReader.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/profiles/ProfileRecords.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"

namespace mt = message_text;

plat::Lazy_Form<TRS> RS{"RS"};

namespace {

constexpr const char* Window_Caption = "Radiosonde File Format";
constexpr const char* Context = "Radiosonde import";
constexpr float Celsius_Zero = 273.15f;
// What an ascent can measure: colder than the coldest mesopause or hotter than boiling water is
// damage, as is a humidity far beyond saturation (a sonde's sensor reads a little above 100 %
// in cloud). Such values would also stretch the profile windows' axes without end.
constexpr float Lowest_Celsius = -200.0f, Highest_Celsius = 100.0f;
constexpr float Lowest_Humidity = 0.0f, Highest_Humidity = 110.0f;

constexpr int Text_Display_RS = 49;  // "Display RS Data", followed by "Hide RS Data"

std::string Message(const std::string& first, const std::string& second) {
    return first + "|" + second + "|" + Program_Text(mt::RS_Caption);
}

// A message over the window while it is shown.
void Report(const std::string& text) {
    // An empty text shows nothing, so Import_File can pass on its message without testing it.
    if (!OKMess || text.empty()) return;
    const TRS* window = RS.existing();
    // OKMess serves other windows too, so the centring is taken back once PMess returns.
    OKMess->Centre_Over = window && window->Visible() ? window : nullptr;
    OKMess->PMess(text);
    OKMess->Centre_Over = nullptr;
}

std::string Columns_Message() {
    return Message(Sprintf(Program_Text(mt::RS_Columns).c_str(), viewer::Max_Sonde_Columns),
                   Program_Text(mt::RS_Nothing_Imported));
}

// A column number typed into an edit: a whole number from 1 to the numbers a line can hold.
std::optional<std::int32_t> Column_Of(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol skips leading blanks and the loop below the trailing ones, so " 3 " gives 3, while
    // "", "3a" and "3.5" are refused. A number too long for a long comes back as the largest long
    // and fails the upper limit.
    const long v = std::strtol(begin, &end, 10);
    while (*end == ' ') ++end;
    if (end == begin || *end != 0 || v < 1 || v > viewer::Max_Sonde_Columns) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The overlay switch of a viewer after an import: on, with its caption.
void Show_Overlay_On(plat::Button& button, std::int32_t shown) {
    button.SetEnabled(true);
    // The caption names what the next click does: with the overlay shown (not 0) it offers to hide
    // it.
    button.SetCaption(shown == 0 ? Chart_Text(Text_Display_RS, "Display RS Data")
                                 : Chart_Text(Text_Display_RS + 1, "Hide RS Data"));
}

}  // namespace

std::int32_t RS_Profile::Whole_Metres(std::int32_t level) const {
    // A level outside the arrays counts as 0 m instead of being read.
    const float h = level >= 0 && level < Max_Levels ? Height[level] : 0.0f;
    // Tested before the clamp, because clamp lets a NaN through and lround has no defined result
    // for one.
    if (!std::isfinite(h)) return 0;
    return static_cast<std::int32_t>(
        std::lround(std::clamp<double>(h, altitude::Lowest_Metres, altitude::Highest_Metres)));
}

namespace {

bool All_Nines(double magnitude) {
    // The marks run 9999, 99999, 999999 and so on; 999 and 9999.5 are ordinary values. The caller
    // passes the absolute value, so -9999 is found as well.
    for (double mark = 9999; mark < 1e10; mark = mark * 10 + 9)
        if (magnitude == mark) return true;
    return false;
}

// A missing-value mark in a column of this unit: a run of nines, or a large negative number
// where the unit has no such values. A hundredths unit holds values up to 10000 (100 % or
// -100 degrees), so only its longer marks count.
bool Missing(float v, bool hundredths) {
    const double a = std::fabs(static_cast<double>(v));
    // In C*100 the value 9999 is 99.99 degrees and -9999 is -99.99 degrees, both real readings, so
    // neither the short mark nor the negative limit below applies here.
    if (hundredths) return a >= 99999 && All_Nines(a);
    return All_Nines(a) || v <= -9999.0f;
}

double Kelvin_Of(double v, std::int32_t unit) {
    // Examples: 50 in Fahrenheit gives 10 + 273.15 = 283.15 K, and 215 in C*10 gives 21.5 + 273.15
    // = 294.65 K. A unit without a case of its own is taken as whole degrees Celsius.
    switch (unit) {
        case RS_Kelvin:
            return v;
        case RS_Fahrenheit:
            return (v - 32.0) * 5.0 / 9.0 + Celsius_Zero;
        case RS_Celsius10:
            return v * 0.1 + Celsius_Zero;
        case RS_Celsius100:
            return v * 0.01 + Celsius_Zero;
        default:
            return v + Celsius_Zero;
    }
}

// Saturation vapour pressure over water (hPa), one formula for both temperatures of a level.
double Saturation_hPa(double kelvin) {
    // The formula works in degrees Celsius: 0 gives 6.112 hPa, 20 about 23.3 hPa. Its denominator
    // reaches zero at -243.12 degrees, far below the range in which a level is accepted.
    const double c = kelvin - Celsius_Zero;
    return 6.112 * std::exp(17.62 * c / (243.12 + c));
}

// The three numbers of a data line in the units of the file; conversion waits until the order of
// the levels is settled.
struct Raw_Level {
    float Alt, Temp, Hum;
};

}  // namespace

RS_Import Parse_Radiosonde_Text(std::string_view text, const RS_Format& format, const std::string& name) {
    RS_Import result;
    const int largest = std::max({format.AltColumn, format.TempColumn, format.HumColumn});
    // The columns are checked here as well as in the window, since they are used below as column -
    // 1: a column of 0 would index far outside the line's values.
    if (std::min({format.AltColumn, format.TempColumn, format.HumColumn}) < 1 ||
        largest > viewer::Max_Sonde_Columns) {
        result.Message = Columns_Message();
        return result;
    }
    const bool pressure = format.AltUnit == RS_HectoPascal || format.AltUnit == RS_Pascal;
    const bool tempHundredths = format.TempUnit == RS_Celsius100;
    // A dew point has no unit of its own and is read in the temperature's unit, so its
    // missing-value marks follow that unit too.
    const bool humHundredths =
        format.HumUnit == RS_Percent100 || (format.HumUnit == RS_DewPoint && tempHundredths);
    // The data lines first, as they stand (the header lines of the format passed over), so that
    // a reversed ascent can be turned before the heights are counted from its lowest level.
    std::vector<Raw_Level> raw;
    // Only lines with enough numbers to pass as data use up this count; text headers are passed
    // over without it.
    std::int32_t headers = format.Header_Lines();
    bool tooMany = false;
    // A profile holds the first Max_Levels data lines; the reading stops there.
    viewer::For_Each_Sonde_Line(text, largest, [&](std::string_view, std::span<const float> values) {
        if (values.empty()) return true;  // a header line
        if (headers > 0) return --headers, true;
        // Tested before the line is stored, so a file of exactly Max_Levels data lines sets no
        // flag and only one line more does. It also keeps raw, and with it the level index further
        // down, within the arrays of the profile.
        if (static_cast<std::int32_t>(raw.size()) == RS_Profile::Max_Levels) return !(tooMany = true);
        raw.push_back({values[static_cast<std::size_t>(format.AltColumn - 1)],
                       values[static_cast<std::size_t>(format.TempColumn - 1)],
                       values[static_cast<std::size_t>(format.HumColumn - 1)]});
        return true;
    });
    if (format.Reversed()) std::reverse(raw.begin(), raw.end());
    auto profile = std::make_unique<RS_Profile>();
    std::int32_t levels = 0;
    bool outOfRange = false;
    float badHeight = 0.0f;  // a finite height outside the band, when one stopped the import
    // The pressure of the first usable level, from which the heights of the later ones are
    // counted; 0 means not found yet.
    double p0 = 0.0;
    for (const Raw_Level& r : raw) {
        // A level with a missing value, or a pressure that gives no height, is left out.
        if (Missing(r.Alt, false) || Missing(r.Temp, tempHundredths) || Missing(r.Hum, humHundredths))
            continue;
        // Zero and negative pressures have no logarithm; written as a negation, the test also
        // drops a NaN.
        if (pressure && !(r.Alt > 0.0f)) continue;
        if (pressure && p0 <= 0.0) p0 = r.Alt;
        double h = r.Alt;
        if (format.AltUnit == RS_Kilometres) h *= 1000.0;
        // Heights from pressure count from the station; all heights are above the radiometer.
        if (pressure) h = 18400.0 * std::log10(p0 / h) + format.StationAltitude;
        // Example: with 1000 hPa at the first level, 500 hPa gives 18400 * log10(2), about 5539 m.
        // A station at 100 m and a radiometer at 110 m make that 5529 m. Only the ratio of
        // pressures counts, so hPa and Pa need no conversion.
        h -= format.RadiometerAltitude;
        const double t = Kelvin_Of(r.Temp, format.TempUnit);
        double rh = r.Hum;
        if (format.HumUnit == RS_Fraction) rh *= 100.0;
        if (format.HumUnit == RS_Percent100) rh *= 0.01;
        if (format.HumUnit == RS_DewPoint) {
            const double td = Kelvin_Of(r.Hum, format.TempUnit);
            // A dew point outside 100 to 340 K counts as 0 % humidity and does not stop the
            // import. Inside it, 10 degrees at an air temperature of 20 gives 12.26 / 23.33, about
            // 52.6 %. An air temperature for which the formula makes no sense is refused by the
            // range check that follows.
            rh = td <= 100.0 || td >= 340.0 ? 0.0 : 100.0 * Saturation_hPa(td) / Saturation_hPa(t);
        }
        const double celsius = t - Celsius_Zero;
        // The ranges are written as negated comparisons so that a NaN fails them. Unlike a
        // missing-value mark, which costs one level, a value out of range ends the whole import.
        if (!std::isfinite(h) || !std::isfinite(t) ||
            !(celsius >= Lowest_Celsius && celsius <= Highest_Celsius) ||
            !(rh >= Lowest_Humidity && rh <= Highest_Humidity)) {
            outOfRange = true;
            break;
        }
        if (!altitude::Plausible(static_cast<float>(h))) {
            badHeight = static_cast<float>(h);
            break;
        }
        // levels moves on only for a level that is kept, so the arrays have no gaps where levels
        // were left out.
        profile->Height[levels] = static_cast<float>(h);
        profile->Temperature[levels] = static_cast<float>(t);
        profile->RelativeHumidity[levels] = static_cast<float>(rh);
        // The factor brings the result to the g/m^3 in which the profile holds absolute humidity.
        profile->AbsHumidity[levels] =
            TTempProf::calc_Absolute_Humidity(static_cast<float>(t), static_cast<float>(rh)) * 1000.0f;
        ++levels;
    }
    // 0 can serve as "no bad height" because 0 m lies inside the accepted band. levels + 1 in the
    // messages is the place the refused level would have taken among those kept.
    if (badHeight != 0.0f)
        result.Message = Message(Sprintf(Program_Text(mt::RS_Bad_Height).c_str(), name.c_str(), levels + 1,
                                         static_cast<double>(badHeight)),
                                 Program_Text(mt::RS_Bad_Height_Second));
    else if (outOfRange)
        result.Message = Message(Sprintf(Program_Text(mt::RS_Out_Of_Range).c_str(), name.c_str(), levels + 1),
                                 Program_Text(mt::RS_Nothing_Imported_Lower));
    else if (levels == 0)
        result.Message = Message(Sprintf(Program_Text(mt::RS_No_Data_Line).c_str(), name.c_str(), largest),
                                 Program_Text(mt::RS_Check_Columns));
    else {
        // Only here does the result get a profile. After a failure the half-filled one is freed on
        // return, and callers tell success by Profile, not by Message, which a shortened ascent
        // sets as well.
        result.Profile = std::move(profile), result.Levels = levels;
        if (tooMany)
            result.Message = Message(
                Sprintf(Program_Text(mt::RS_Too_Many_Levels).c_str(), name.c_str(), RS_Profile::Max_Levels),
                Sprintf(Program_Text(mt::RS_First_Imported).c_str(), RS_Profile::Max_Levels));
    }
    return result;
}

namespace {

// The position of a text in these three lists is the unit number a format stores: Show_Format
// selects by it and Edited_Format reads it back. The order must therefore stay in step with the
// RS_ unit constants.
const std::vector<std::string> kAltitudeUnits = {"  m", " km", "hPa", " Pa", ""};
const std::vector<std::string> kTemperatureUnits = {"  C", "  K", "  F", "C*10", "C*100"};
const std::vector<std::string> kHumidityUnits = {"  %", " 0-1", " Dpt", "%*100"};
constexpr int Text_Entry_Added = 349, Text_No_Entry_Name = 350, Text_First_Entry = 351;
constexpr int Format_Delete_Entry = 82;

// The integer value of a typed text: blanks, an optional sign, the digits up to the first other
// character; 0 without digits.
std::int32_t Integer_Of(const std::string& text) {
    // Reading stops at the first other character, so the "120 m" that Show_Format writes comes
    // back as 120. The clamp keeps the value within 32 bits, also after Edited_Format multiplies
    // the header count by 10.
    return static_cast<std::int32_t>(std::clamp(std::strtol(text.c_str(), nullptr, 10), -1000000L, 1000000L));
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<RS, &TRS::CurrentEntryIndex>(Config_Id::RS_CurrentEntryIndex),
    });
}
// Bound before the window is made, so that its stored setting is held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TRS::TRS() {
    Bind_Configuration_Settings();
    SetCaption(Window_Caption);
    SetClientSize(530, 262);
    AltUnit.SetItems(kAltitudeUnits);
    TempUnit.SetItems(kTemperatureUnits);
    HumUnit.SetItems(kHumidityUnits);
    // Without typing in the lists, a choice is known by its index alone, which is what the
    // handlers use.
    for (plat::ComboBox* list : {&AltUnit, &TempUnit, &HumUnit, &CurrentEntry}) list->SetEditable(false);
    EntryName.SetMaxLength(static_cast<int>(RS_Format::Max_Name));
    Place_Controls();
    CloseBut.SetCancel(true);
    OpenRSFile.Title = "Load Radiosonde Data File";
    OpenRSFile.Filter = "Radiosonde Files (*.RS)|*.RS|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
    OnShow = [this] { FormShow(); };
    LoadRS.OnClick = [this] { LoadRSClick(); };
    CloseBut.OnClick = [this] { Close(); };
    CurrentEntry.OnChange = [this] { CurrentEntryChange(); };
    AddDB.OnClick = [this] { AddDBClick(); };
    DelDB.OnClick = [this] { DelDBClick(); };
    BitBtn7.OnClick = [] {
        // The help text and its caption come from other windows, so the button does nothing until
        // both exist.
        if (!Form1 || !HelpWin) return;
        HelpWin->SetCaption(Form1->TextTable[599]);
        Form1->DisplayHelp("Import_Radiosonde_Files.rtf");
    };
}

// Controls whose parent is a group box are placed from that box's corner, which is why the fields
// of GroupBox2 and GroupBox3 have equal coordinates. Moving a box takes its fields along.
void TRS::Place_Controls() {
    Label11.SetBounds(12, 14, 230, 16);
    Ignore.SetBounds(246, 10, 50, 22);
    BitBtn7.SetBounds(494, 8, 26, 25);
    GroupBox1.SetBounds(8, 40, 176, 170);
    const int labelW = 78, fieldX = 90;
    Label1.SetBounds(8, 24, labelW, 16);
    AltEdit.SetBounds(fieldX, 20, 76, 22);
    Label2.SetBounds(8, 52, labelW, 16);
    AltUnit.SetBounds(fieldX, 48, 76, 22);
    Reverse.SetBounds(8, 78, 160, 18);
    Label9.SetBounds(8, 110, labelW, 16);
    StationAlt.SetBounds(fieldX, 106, 76, 22);
    Label10.SetBounds(8, 138, labelW, 16);
    RadiometerAlt.SetBounds(fieldX, 134, 76, 22);
    GroupBox2.SetBounds(192, 40, 162, 80);
    Label3.SetBounds(8, 24, 60, 16);
    TempEdit.SetBounds(76, 20, 76, 22);
    Label4.SetBounds(8, 52, 60, 16);
    TempUnit.SetBounds(76, 48, 76, 22);
    GroupBox3.SetBounds(362, 40, 160, 80);
    Label5.SetBounds(8, 24, 60, 16);
    HumEdit.SetBounds(76, 20, 76, 22);
    Label6.SetBounds(8, 52, 60, 16);
    HumUnit.SetBounds(76, 48, 76, 22);
    GroupBox4.SetBounds(192, 126, 330, 84);
    Label8.SetBounds(8, 24, 90, 16);
    Label7.SetBounds(8, 52, 90, 16);
    EntryName.SetBounds(102, 48, 80, 22);
    AddDB.SetBounds(186, 46, 136, 26);
    DelDB.SetBounds(186, 18, 136, 26);
    CurrentEntry.SetBounds(102, 20, 80, 22);
    LoadRS.SetBounds(8, 222, 176, 30);
    CloseBut.SetBounds(422, 222, 100, 30);
}

std::string TRS::Database_Path() {
    // ProgramDir is joined as it stands and must end with its separator. Without a main window the
    // name is relative to the current folder.
    return (Form1 ? Form1->ProgramDir : std::string()) + "RS.FMT";
}

// Fills entries_, then the list, then puts the selection in range. FormShow indexes entries_ right
// after this call, so it must hold at least one entry; the error branch supplies a default one.
bool TRS::Load_Database() {
    RS_Format_List list = Read_RS_Formats(Database_Path());
    if (!list.Error.empty()) {
        // The damaged file stays for the user to look at; the window works with the default.
        entries_ = {RS_Format{}};
        Report(Message(list.Error, Program_Text(mt::RS_Default_Layout)));
    } else {
        entries_ = std::move(list.Entries);
    }
    std::vector<std::string> names;
    for (const RS_Format& e : entries_) names.push_back(e.Name);
    CurrentEntry.SetItems(names);
    // The index comes from the configuration file or from before a change of the database, so it
    // may point past the end of the list just read.
    if (CurrentEntryIndex < 0 || CurrentEntryIndex >= static_cast<std::int32_t>(entries_.size()))
        CurrentEntryIndex = 0;
    CurrentEntry.SetItemIndex(CurrentEntryIndex);
    return list.Error.empty();
}

void TRS::Show_Format(const RS_Format& f) {
    // Blanks and the " m" of the altitudes below are for the eye; Integer_Of passes over them when
    // the fields are read back.
    Ignore.SetText(Sprintf(" %d", f.Header_Lines()));
    AltEdit.SetText(std::to_string(f.AltColumn));
    TempEdit.SetText(std::to_string(f.TempColumn));
    HumEdit.SetText(std::to_string(f.HumColumn));
    AltUnit.SetItemIndex(f.AltUnit);
    TempUnit.SetItemIndex(f.TempUnit);
    HumUnit.SetItemIndex(f.HumUnit);
    Reverse.SetChecked(f.Reversed());
    StationAlt.SetText(Sprintf("%d m", f.StationAltitude));
    RadiometerAlt.SetText(Sprintf("%d m", f.RadiometerAltitude));
}

void TRS::FormShow() {
    if (Form1) Centre_On(*this, *Form1);
    Load_Database();
    // A copy, so that typing in the fields never changes the entry in entries_. The index is valid
    // only because Load_Database ran first.
    working_ = entries_[static_cast<std::size_t>(CurrentEntryIndex)];
    Show_Format(working_);
}

void TRS::CurrentEntryChange() {
    const int index = CurrentEntry.ItemIndex();
    // An index of -1, with nothing chosen, leaves the fields as they are.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    CurrentEntryIndex = index;
    working_ = entries_[static_cast<std::size_t>(index)];
    Show_Format(working_);
}

std::optional<RS_Format> TRS::Edited_Format() const {
    const auto alt = Column_Of(AltEdit.Text()), temp = Column_Of(TempEdit.Text()),
               hum = Column_Of(HumEdit.Text());
    if (!alt || !temp || !hum) return std::nullopt;
    // Starting from working_ keeps what has no field here, such as the name of the entry.
    RS_Format f = working_;
    f.AltColumn = *alt, f.TempColumn = *temp, f.HumColumn = *hum;
    // A list without a selection gives -1, which becomes the first unit.
    f.AltUnit = std::max(AltUnit.ItemIndex(), 0);
    f.TempUnit = std::max(TempUnit.ItemIndex(), 0);
    f.HumUnit = std::max(HumUnit.ItemIndex(), 0);
    // Header count and order share one number: the last digit is the order, the rest the count. 3
    // lines in reverse order are stored as 31, 3 lines in normal order as 30.
    f.IgnoreReverse = std::max(Integer_Of(Ignore.Text()), 0) * 10 + (Reverse.Checked() ? 1 : 0);
    f.StationAltitude = Integer_Of(StationAlt.Text());
    f.RadiometerAltitude = Integer_Of(RadiometerAlt.Text());
    return f;
}

RS_Format TRS::Shown_Format() const {
    // While a column number is unreadable, the layout last loaded or imported stands in for the
    // fields.
    return Edited_Format().value_or(working_);
}

void TRS::AddDBClick() {
    // The fields are read before anything is reloaded, and the layout is written to the database
    // before the list is rebuilt from it.
    std::optional<RS_Format> f = Edited_Format();
    std::string name = EntryName.Text();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!f) {
        Report(Columns_Message());
        return;
    }
    if (name.empty()) {
        Report(Program_Text(Text_No_Entry_Name));
        return;
    }
    // Cut after the blanks are trimmed, so that leading blanks do not use up the permitted length.
    f->Name = name.substr(0, RS_Format::Max_Name);
    if (!Add_RS_Format(Database_Path(), *f)) {
        Report(Message(Program_Text(mt::RS_Not_Added), Program_Text(mt::RS_Nothing_Added)));
        return;
    }
    Load_Database();
    // Load_Database selects the former entry again; the new one stands at the end of the file's
    // list and is selected here. The fields already show its layout and need no refresh.
    CurrentEntryIndex = static_cast<std::int32_t>(entries_.size()) - 1;
    CurrentEntry.SetItemIndex(CurrentEntryIndex);
    working_ = entries_.back();
    Report(Program_Text(Text_Entry_Added));
}

void TRS::DelDBClick() {
    const int index = CurrentEntry.ItemIndex();
    // Refuses both "nothing chosen" (-1) and the first entry (0), so index - 1 below is never
    // negative.
    if (index < 1 || index >= static_cast<int>(entries_.size())) {
        Report(Program_Text(Text_First_Entry));
        return;
    }
    const std::string question = Message_With_Name(Program_Format(Format_Delete_Entry),
                                                   entries_[static_cast<std::size_t>(index)].Name);
    if (!YesNoDialog) return;
    YesNoDialog->Centre_Over = this;
    const bool yes = YesNoDialog->decide(question);
    YesNoDialog->Centre_Over = nullptr;
    if (!yes) return;
    if (!Delete_RS_Format(Database_Path(), index)) {
        Report(Message(Program_Text(mt::RS_Not_Deleted), Program_Text(mt::RS_Unchanged)));
        return;
    }
    // The entry before the deleted one becomes the current entry.
    CurrentEntryIndex = index - 1;
    Load_Database();
    CurrentEntryChange();
}

// Gives the address of the owning pointer, so that Import_File can replace the profile itself. A
// TargetViewer outside 1 to 3, such as the initial 0, gives null.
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
    // Checked before the file dialog, so that nobody picks a file for a layout that cannot be
    // read.
    if (!Edited_Format()) {
        Report(Columns_Message());
        return;
    }
    if (Form1) OpenRSFile.InitialDir = Form1->RSDir;
    // A cancelled choice closes the window; an import closes it once the viewer has its ascent.
    if (!OpenRSFile.Execute()) {
        Close();
        return;
    }
    // The next import starts in the folder of this one.
    const std::string& path = OpenRSFile.FileName;
    const std::size_t slash = path.rfind('/');
    // The folder keeps its closing slash. It is remembered even if the import then fails, and a
    // failed import leaves the window open so that the layout can be corrected.
    if (Form1 && slash != std::string::npos) Form1->RSDir = path.substr(0, slash + 1);
    if (Import_File(path)) Close();
}

bool TRS::Import_File(const std::string& path) {
    std::unique_ptr<RS_Profile>* target = Target_Set();
    const std::optional<RS_Format> columns = Edited_Format();
    const std::string name = Extract_File_Name(path);
    std::string text;
    if (!columns) {
        Report(Columns_Message());
        return false;
    }
    if (!target) {
        Report(Message(Program_Text(mt::RS_No_Viewer), Program_Text(mt::RS_Nothing_Imported_Lower)));
        return false;
    }
    if (!viewer::Read_Sonde_Text(Context, path, text)) {
        Report(Message(Program_Text(mt::RS_Unreadable), name));
        return false;
    }
    RS_Import import = Parse_Radiosonde_Text(text, *columns, name);
    // Each check that can fail lies before the first assignment to a member, which is what keeps
    // the old data whole after a refusal. The assignment below frees the earlier profile, so a
    // pointer into it must not be kept across an import.
    if (!import.Profile) {
        Report(import.Message);
        return false;
    }
    *target = std::move(import.Profile);
    FileName = path;
    AltColumn = columns->AltColumn, TempColumn = columns->TempColumn, HumColumn = columns->HumColumn;
    working_ = *columns;
    // The viewer is brought up to date before the message about a shortened ascent appears.
    Hand_Over_Import(import.Levels, path);
    Report(import.Message);  // what was left out of a long ascent
    return true;
}

void TRS::Hand_Over_Import(std::int32_t levels, const std::string& path) {
    levels = std::clamp(levels, 0, RS_Profile::Max_Levels);
    std::string shown = Extract_File_Name(path).substr(0, 100);
    // toupper is undefined for negative values, which a plain char can have for letters outside
    // ASCII; hence the cast.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (TargetViewer == 1 && TempProf) TempProf->Radiosonde_Imported(levels, shown);
    if (TargetViewer == 2 && TempProfB) TempProfB->Radiosonde_Imported(levels, shown);
    // The temperature viewers take the import through a method of their own; for this one the same
    // function sets panel, count and switch directly.
    if (TargetViewer == 3 && HPCDisp) {
        viewer::Show_In_Panel(HPCDisp->Panel3, shown);
        HPCDisp->RSLevelCount = levels;
        HPCDisp->ShowRSData = 1;
        // Comes after ShowRSData is set, since the caption is chosen from it.
        Show_Overlay_On(HPCDisp->DispRadDataBut, HPCDisp->ShowRSData);
    }
    if (TPCSingle1) TPCSingle1->RS_Loaded = 1;
    if (HPCSingle1) HPCSingle1->RS_Loaded = 1;
}
