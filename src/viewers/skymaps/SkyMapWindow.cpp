/*
 * Runs the three sky-map windows (IWV, LWP and IRT) as one class whose differences lie in a
 * constant Sky_Product record. A chosen file goes through Load, which reads it, splits it into
 * maps and hands the first to Show_Map; that builds Map and passes it to Draw_Polar_Map or
 * Redraw_Chart. Drawing goes into bitmaps held by two hidden controls, and the visible map and
 * legend copy them when they paint. Limits live in the edit fields: automatic scaling writes them
 * there and the drawing code reads them back. The pointer read-out, obstacle editing and redraws
 * act on the last built Map and on displayed_, which says whether there is one to act on. Messages
 * travel back as strings, empty for success, and Tell shows them.
 */
#include "viewers/skymaps/SkyMapWindow.h"

#include <algorithm>
#include <cmath>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/CalibrationWindow.h"
#include "files/Configuration.h"
#include "files/Files.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/CalendarTime.h"
#include "platform/DirectoryEntries.h"
#include "platform/Text1252.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/maps2d/MapControls.h"

namespace mt = message_text;

namespace skymap {

// What differs between the three windows.
struct Sky_Product {
    const char* Tag;  // in the names of the product's own controls
    const char* Caption;
    const char* Title_Format;
    const char* Load_Caption;
    const char* Dialog_Title;
    // The text-table format that holds the open dialog's title in the language in force (0:
    // none; the language pass then writes the dialog's title itself).
    int Dialog_Format;
    const char* Filter;
    const char* Extension;
    // Besides naming the file type to read, this selects product-specific behaviour while drawing:
    // the automatic colour range, the smallest gap between typed limits, and cloud coverage
    // instead of variation.
    File_Kind Kind;
    int Wrong_Type_Text;  // the text-table entry of the message when no retrieval or file is chosen
    // False hides the Norm box and also forces normalising off in Show_Map, whatever state the box
    // has.
    bool Normalises;
    double Color_Min, Color_Max;
    Legend_Style Legend;
    // The limit fields are filled with this format and parsed again by Edit_Number, so the number
    // has to come first; a unit after it is ignored.
    const char* Auto_Format;  // colour limits written by the automatic scale and on leaving
    const char* Scan_Format;  // chart limits
    const char* Value_Format;
    const char* Angle_Format;
    const char* Missing_Text;
    const char* Value_Label;
    const char* Var_Label;
    const char* Var_Name;  // the read-out panel's name
    const char* Color_Group;
    double Spread;  // raise of a small chart range, and of a colour maximum not above the minimum
    Chart_Style Chart;
    float Zenith_Tolerance;
    double Scan_Start_Min, Scan_Start_Max;
    // The groups under the map get their height from this: 693 gives 693 - 558 - 4 = 131 pixels.
    int Client_Height;
    // Prefix for the operation names given to the file routines; the step is appended, as in
    // "Disp3DIWV --> TIWV3D::analyze_Map_File".
    const char* Context;
    // The retrieval that turns brightness temperatures into the product (none: slot -1): its
    // slot, its folder under the retrieval root and the names listed there.
    int Retrieval_Slot;
    // Appended directly to the retrieval root, so it carries its own trailing slash.
    const char* Retrieval_Folder;
    const char* Retrieval_Mask;
    const char* Retrieval_Combo;
};

// The initialisers are positional: a field added to or moved in Sky_Product must change at the
// same place in all three records.
const Sky_Product IWV_Product{
    "IWV",
    "Normalized IWV Map",
    "Normalized IWV Map  <%s>",
    "&Load TB / IWV File",
    "Load BRT or IWV Data File",
    37,
    "Integrated WV File            (*IWV)|*.IWV|Brightness Temp. File       (*.BRT)|*.BRT",
    "IWV",
    File_Kind::IWV,
    381,  // "You have not selected an IWV retrieval!| |Abort Operation"
    true,
    15,
    25,
    {"IWV", "[kg/m^2]", "%7.3f"},
    " %7.3f",
    " %7.3f",
    "%7.3f",
    " %-.1f°",
    " NAN",
    "IWV:",
    "IWV Variation:",
    "IWVVar",
    "2D Color Scale",
    1,
    {false},
    0.05f,
    10,
    30,
    693,
    "Disp3DIWV --> TIWV3D::",
    PS_IWV,
    "IWV/",
    "*.RET",
    "IWVRetCB",
};
const Sky_Product LWP_Product{
    "LWP",
    "Normalized LWP Map",
    "Normalized LWP Map  <%s>",
    "&Load TB / LWP File",
    "Load BRT or LWP Data File",
    35,
    "Brightness Temp. File       (*.BRT)|*.BRT|Int. Liquid Water  File       (*LWP)|*.LWP",
    "LWP",
    File_Kind::LWP,
    383,  // "You have not selected an LWP retrieval!| |Abort Operation"
    true,
    0,
    150,
    {"LWP", "[g/m^2]", "%-.1f"},
    " %6.1f g/m^2",
    " %6.1f g/m^2",
    "%-.1f",
    " %-.1f °",
    "NAN",
    "LWP:",
    "Cloud Coverage:",
    "CloudCoverage",
    "Color Scaling",
    10,
    {true},
    0.01f,
    0,
    500,
    693,
    "Disp3DLWP --> TLWP3D::",
    PS_LWP,
    "LWP/",
    "LWP*.RET",
    "LWPRetCB",
};
// Slot -1 makes Uses_Retrieval false, which hides the retrieval list, moves the column up and
// makes Load_Clicked refuse BRT files. Dialog format 0 leaves the dialog title to the dialog
// itself.
const Sky_Product IRT_Product{
    "IRT",
    "IRT Map",
    "IRT Map  <%s>",
    "&Load IRT File",
    "Load IRT Data File",
    0,
    "Infrared Radiometer Data (*.IRT)|*.IRT",
    "IRT",
    File_Kind::IRT,
    372,  // "You have not selected an IRT file!| |Abort Operation"
    false,
    15,
    25,
    {"IRT", "°C", " %5.1f"},
    " %5.1f°C",
    " %5.1f°C",
    "%5.1f°C",
    " %5.1f °",
    " NAN",
    "IRT:",
    "IRT Variation:",
    "IWVVar",
    "2D Color Scale",
    1,
    {false},
    0.05f,
    10,
    30,
    700,
    "Disp3DIRT --> TIRT3D::",
    -1,
    "",
    "",
    "",
};

namespace {

constexpr int Map_Side = 550, Client_Width = 820;
// The timer interval is parsed from these texts, so an entry must begin with its number of
// seconds, leading blanks allowed.
const char* const Speed_Items[] = {" 0.2 s", " 0.5 s", " 1.0 s", " 2.0 s",
                                   " 3.0 s", " 4.0 s", " 5.0 s", "10.0 s     "};
constexpr int Mismatch_Text = 374;  // "Obstacle file pattern not compatible..."
constexpr int Stored_Text = 373;    // "Obstacle Pattern File successfully stored to disk!..."
constexpr int Not_Stored_Text = mt::Sky_Obstacles_Not_Stored;
// One tolerance serves every comparison of an obstacle grid with the map's grid, so masking,
// editing, storing and loading agree on what counts as the same grid.
constexpr float Obstacle_Tolerance = 0.3f;
constexpr int Help_Caption_Text = 611;  // "Sky Scanning Displays"
// The retrieval text viewer's line buffer.
constexpr std::size_t Retrieval_Line_Limit = 1999;
// The list and its caption push the column below them down by this much.
constexpr int Retrieval_Rows = 42;

// Empty and "-" texts are silent, which lets callers pass a method's result straight in without
// testing for success.
void Tell(const std::string& text) {
    if (!text.empty() && text != "-" && OKMess) OKMess->PMess(text);
}

// Parses the number at the start of the field and ignores what follows, so " 150.0 g/m^2" reads as
// 150.
double Edit_Number(const plat::Edit& e) {
    return Leading_Number(plat::Utf8ToCp1252(e.Text()));
}

std::string File_Name_Of(const std::string& path) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so a bare name comes
    // back whole.
    return path.substr(path.find_last_of("/\\") + 1);
}

// Keeps the trailing separator; a name without a folder gives an empty string.
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Capitals(std::string s) {
    // The cast to unsigned char is required: toupper is undefined for the negative values that
    // bytes above 127 take where char is signed.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// SITE and SITE.DAT become SITE.OBS.
std::string Obstacle_Name(const std::string& chosen) {
    const std::size_t slash = chosen.find_last_of("/\\");
    // The search starts behind the last separator, so a dot in a folder name is not taken for the
    // extension. It finds the first dot of the name: "SITE.V2.DAT" becomes "SITE.OBS".
    const std::size_t dot = chosen.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? chosen + ".OBS" : chosen.substr(0, dot + 1) + "OBS";
}

// A limits group: the minimum and maximum rows, then "Auto" beside the redraw button.
struct Limit_Controls {
    // Holds references to the window's own controls; it is built as a temporary for one
    // Place_Limits call and must not outlive them.
    plat::Label& Min_Label;
    plat::Edit& Min;
    plat::Label& Max_Label;
    plat::Edit& Max;
    plat::CheckBox& Automatic;
    plat::Button& Redraw;
};
// The horizontal measures that differ between the colour group and the scan group; rows and
// heights are fixed in Place_Limits.
struct Limit_Columns {
    int Label_Width, Edit_X, Edit_Width, Button_X, Button_Width;
};

void Place_Limits(const Limit_Controls& c, const Limit_Columns& at) {
    c.Min_Label.SetBounds(8, 22, at.Label_Width, 14);
    c.Min.SetBounds(at.Edit_X, 18, at.Edit_Width, 21);
    c.Max_Label.SetBounds(8, 46, at.Label_Width, 14);
    c.Max.SetBounds(at.Edit_X, 42, at.Edit_Width, 21);
    c.Automatic.SetBounds(8, 72, 60, 18);
    c.Redraw.SetBounds(at.Button_X, 68, at.Button_Width, 25);
}

}  // namespace

// The controls of a group take the group box as parent, so their bounds are relative to it. The
// obstacle table gets its full Max_Cells size here, since later code copies into it and indexes it
// without resizing. The retrieval source is a function that looks up MeasDef when it is called, so
// the pointer is not frozen at construction.
Sky_Map_Window::Sky_Map_Window(const Sky_Product& product)
    : ObstacleCell(maps::Max_Cells, 0),
      Color_Min(product.Color_Min),
      Color_Max(product.Color_Max),
      Scan_Min(product.Scan_Start_Min),
      Scan_Max(product.Scan_Start_Max),
      Product(product),
      MapBox(this),
      MapHidden(this),
      Legend(this),
      HiddenLegend(this),
      Button1(this, product.Load_Caption),
      WVLFileName(this),
      Label1(this, "Retrieval:"),
      RetCB(this),
      Type2D(this, "2D-Scans"),
      TypeAz(this, product.Kind == File_Kind::IWV ? "Az-Scans" : "Azi-Scans"),
      TypeEl(this, "El-Scans"),
      Norm(this, std::string("Normalize ") + product.Tag),
      Label10(this, "Map #:"),
      MapInd(this),
      PrevMapBut(this, "<<"),
      NextMapBut(this, ">>"),
      Label11(this, "D/T:"),
      MapSampleDT(this),
      Label4(this, "El:"),
      Label5(this, "Az:"),
      Label6(this, product.Value_Label),
      DispElev(this),
      DispAzi(this),
      DispValue(this),
      Label7(this, product.Var_Label),
      VarPanel(this),
      Button6(this, "&Close"),
      BitBtn7(this, "?"),
      GroupBox1(this, product.Color_Group),
      Label2(&GroupBox1, "Min:"),
      Label3(&GroupBox1, "Max:"),
      MinEdit(&GroupBox1),
      MaxEdit(&GroupBox1),
      AutoColorScaleCB(&GroupBox1, "Auto"),
      Button2(&GroupBox1, "Redraw"),
      GroupBox4(this, "Az./El. Scan"),
      Label8(&GroupBox4, std::string("Min ") + product.Tag + ":"),
      Label9(&GroupBox4, std::string("Max ") + product.Tag + ":"),
      AziMin(&GroupBox4),
      AziMax(&GroupBox4),
      AutoAziScale(&GroupBox4, "Auto"),
      Button8(&GroupBox4, "Redraw"),
      LbFixedEl(&GroupBox4, "Fixed El:"),
      LbFixedAz(&GroupBox4, "Fixed Az:"),
      FixedEl(&GroupBox4),
      FixedAz(&GroupBox4),
      GroupBox2(this, "Define Obstacles"),
      ObstEnable(&GroupBox2, "Enable Obstacle Mode"),
      AddObst(&GroupBox2, "Add Cells"),
      DelObst(&GroupBox2, "Delete Cells"),
      Button3(&GroupBox2, "Store"),
      Button4(&GroupBox2, "Load"),
      Button7(&GroupBox2, "Clear Obstacles"),
      ObstacleFileName(&GroupBox2),
      GroupBox3(this, "Auto Display"),
      ButDiagStartMA(&GroupBox3, "S&tart"),
      ButDiagStopMA(&GroupBox3, "&Stop"),
      Reverse(&GroupBox3, "&Reverse"),
      BitBtn1(&GroupBox3, "R&eset"),
      Label12(&GroupBox3, "Display Speed:"),
      TimerInt(&GroupBox3),
      retrieval_(product.Retrieval_Slot, []() -> MeasDef_Retrievals* { return MeasDef; }) {
    SetCaption(product.Caption);
    // Wider and taller than the map, legend and a narrow column need, so that a stored file's
    // whole name, the map time and the translated obstacle captions read whole.
    SetClientSize(Client_Width, product.Client_Height);
    FixWidth();
    FixHeight();
    Name_Controls();
    Place_Controls();
    for (plat::Panel* p : {&WVLFileName, &MapInd, &MapSampleDT, &DispElev, &DispAzi, &DispValue, &VarPanel,
                           &FixedEl, &FixedAz, &ObstacleFileName})
        p->SetCaption("");
    // A name longer than its panel keeps its start and its extension.
    WVLFileName.SetShortenInMiddle(true);
    ObstacleFileName.SetShortenInMiddle(true);
    for (plat::Panel* p : {&DispElev, &DispAzi, &DispValue, &FixedEl, &FixedAz}) {
        p->SetColor(plat::colors::White);
        plat::Font f = p->GetFont();
        f.Color = plat::colors::Green;
        p->SetFont(f);
    }
    // The bitmaps are as large as the visible controls, so the paint handlers can copy them with
    // the same rectangle that the drawing code fills.
    MapHidden.SetPicture(std::make_shared<plat::Bitmap>(Map_Side, Map_Side));
    HiddenLegend.SetPicture(std::make_shared<plat::Bitmap>(Legend_Width, Legend_Height));
    // The two hidden controls serve as holders of the pictures; what the user sees is MapBox and
    // Legend.
    MapHidden.Hide();
    HiddenLegend.Hide();
    MapBox.SetCursor(static_cast<int>(plat::Cursor::Cross));
    // One pattern button must start checked for the display to match Pattern(), which reports the
    // 2D map when neither scan button is set.
    Type2D.SetChecked(true);
    AddObst.SetChecked(true);
    Norm.SetChecked(product.Normalises);
    Norm.SetVisible(product.Normalises);
    AutoAziScale.SetChecked(true);
    Label1.SetVisible(Uses_Retrieval());
    RetCB.SetVisible(Uses_Retrieval());
    PrevMapBut.SetEnabled(false);
    NextMapBut.SetEnabled(false);
    GroupBox4.SetEnabled(false);
    std::vector<std::string> speeds(std::begin(Speed_Items), std::end(Speed_Items));
    TimerInt.SetItems(speeds);
    // Index 2 is the " 1.0 s" entry.
    TimerInt.SetItemIndex(2);
    AziMin.SetText(Sprintf(product.Scan_Format, Scan_Min));
    AziMax.SetText(Sprintf(product.Scan_Format, Scan_Max));
    OpenDialog1.Title = product.Dialog_Title;
    OpenDialog1.Filter = product.Filter;
    SaveDialog1.Filter = "Obstacle File                     (*.OBS)|*.OBS";
    ObstacleLoad.Filter = "Obstacle Pattern File        (*.OBS)|*.OBS";
    ObstacleLoad.Title = "Load Obstacle Pattern";
    Wire_Controls();
    // The retrieval list is refilled from its folder whenever the window is shown, whereas
    // First_Show does its work once.
    OnShow = [this] {
        fill_retrieval_list();
        First_Show();
    };
    // Stops the sequence with the window, or the ticks would go on building and drawing maps after
    // it is closed.
    OnClose = [this](plat::CloseAction&) { Timer1.SetEnabled(false); };
}

Sky_Map_Window::~Sky_Map_Window() = default;

void Sky_Map_Window::Name_Controls() {
    const std::string tag = Product.Tag;
    // Only LWP has names of its own here; the IRT window uses the IWV ones for its map box,
    // read-out and limit fields.
    const std::string box = tag == "LWP" ? "LWP3D" : "IWV3D";
    struct Named {
        plat::Control* control;
        std::string name;
    };
    const Named names[] = {
        {&MapBox, box + "PB"},
        {&MapHidden, box + "Hidden"},
        {&Norm, "Norm" + tag},
        {&DispValue, tag == "LWP" ? "DispLWP" : "DispIWV"},
        {&VarPanel, Product.Var_Name},
        {&MinEdit, tag == "LWP" ? "MinLWP" : "MinIWV"},
        {&MaxEdit, tag == "LWP" ? "MaxLWP" : "MaxIWV"},
        {&AziMin, tag == "LWP" ? "AziMinLWP" : "AziMinIWV"},
        {&AziMax, tag == "LWP" ? "AziMaxLWP" : "AziMaxIWV"},
        {&ObstacleFileName, "ObstacleFile"},
        {&Button1, "Button1"},
        {&Type2D, "Type2D"},
        {&TypeAz, "TypeAz"},
        {&TypeEl, "TypeEl"},
        {&PrevMapBut, "PrevMapBut"},
        {&NextMapBut, "NextMapBut"},
        {&Legend, "Legend"},
        {&HiddenLegend, "HiddenLegend"},
        {&WVLFileName, "WVLFileName"},
        {&Label1, "Label1"},
        {&RetCB, Uses_Retrieval() ? Product.Retrieval_Combo : "RetCB"},
        {&BitBtn7, "BitBtn7"},
        {&MapInd, "MapInd"},
        {&MapSampleDT, "MapSampleDT"},
        {&DispElev, "DispElev"},
        {&DispAzi, "DispAzi"},
        {&FixedEl, "FixedEl"},
        {&FixedAz, "FixedAz"},
        {&TimerInt, "TimerInt"},
        {&Label2, "Label2"},
        {&Label3, "Label3"},
        {&Label4, "Label4"},
        {&Label5, "Label5"},
        {&Label6, "Label6"},
        {&Label7, "Label7"},
        {&Label8, "Label8"},
        {&Label9, "Label9"},
        {&Label10, "Label10"},
        {&Label11, "Label11"},
        {&Label12, "Label12"},
        {&LbFixedEl, "LbFixedEl"},
        {&LbFixedAz, "LbFixedAz"},
        {&GroupBox1, "GroupBox1"},
        {&GroupBox2, "GroupBox2"},
        {&GroupBox3, "GroupBox3"},
        {&GroupBox4, "GroupBox4"},
        {&AutoColorScaleCB, "AutoColorScaleCB"},
        {&AutoAziScale, "AutoAziScale"},
        {&ObstEnable, "ObstEnable"},
        {&AddObst, "AddObst"},
        {&DelObst, "DelObst"},
        {&Button2, "Button2"},
        {&Button3, "Button3"},
        {&Button4, "Button4"},
        {&Button6, "Button6"},
        {&Button7, "Button7"},
        {&Button8, "Button8"},
        {&ButDiagStartMA, "ButDiagStartMA"},
        {&ButDiagStopMA, "ButDiagStopMA"},
        {&Reverse, "Reverse"},
        {&BitBtn1, "BitBtn1"},
    };
    for (const Named& n : names) n.control->SetName(n.name);
}

void Sky_Map_Window::Place_Controls() {
    MapBox.SetBounds(4, 4, Map_Side, Map_Side);
    // The hidden pair has the same bounds as the visible pair, keeping bitmap and screen
    // coordinates identical for the mouse handlers.
    MapHidden.SetBounds(4, 4, Map_Side, Map_Side);
    Legend.SetBounds(558, 4, Legend_Width, Legend_Height);
    HiddenLegend.SetBounds(558, 4, Legend_Width, Legend_Height);
    // The right-hand column starts at 627 and is 820 - 627 - 4 = 189 pixels wide.
    const int x = 627, w = Client_Width - x - 4;
    Button1.SetBounds(x, 4, w, 25);
    WVLFileName.SetBounds(x, 32, w, 21);
    Label1.SetBounds(x, 58, w, 14);
    RetCB.SetBounds(x, 73, w, 21);
    // The windows without a retrieval list start the column right below the file name.
    const int t = Uses_Retrieval() ? Retrieval_Rows : 0;
    Type2D.SetBounds(x, t + 58, w, 18);
    TypeAz.SetBounds(x, t + 76, w, 18);
    TypeEl.SetBounds(x, t + 94, w, 18);
    Norm.SetBounds(x, t + 114, w, 18);
    Label10.SetBounds(x, t + 138, w, 14);
    MapInd.SetBounds(x, t + 154, w, 21);
    PrevMapBut.SetBounds(x, t + 179, 54, 25);
    NextMapBut.SetBounds(x + 57, t + 179, 54, 25);
    Label11.SetBounds(x, t + 210, w, 14);
    MapSampleDT.SetBounds(x - 4, t + 226, w + 4, 21);
    Label4.SetBounds(x, t + 262, 22, 14);
    DispElev.SetBounds(x + 30, t + 258, w - 30, 21);
    Label5.SetBounds(x, t + 286, 22, 14);
    DispAzi.SetBounds(x + 30, t + 282, w - 30, 21);
    Label6.SetBounds(x, t + 310, 28, 14);
    DispValue.SetBounds(x + 30, t + 306, w - 30, 21);
    Label7.SetBounds(x, t + 338, w, 14);
    VarPanel.SetBounds(x, t + 354, w, 21);
    Place_Help_Button(BitBtn7, x, 527, 25, 25);
    Button6.SetBounds(x + 30, 525, w - 30, 29);
    const int y = 558, h = Product.Client_Height - y - 4;
    GroupBox1.SetBounds(4, y, 150, h);
    // The captions name the product in their translations ("Min IWV:"): room for them.
    Place_Limits({Label2, MinEdit, Label3, MaxEdit, AutoColorScaleCB, Button2}, {52, 62, 80, 72, 70});
    GroupBox4.SetBounds(158, y, 250, h);
    Place_Limits({Label8, AziMin, Label9, AziMax, AutoAziScale, Button8}, {60, 68, 100, 68, 100});
    LbFixedEl.SetBounds(176, 20, 66, 14);
    FixedEl.SetBounds(176, 36, 66, 21);
    LbFixedAz.SetBounds(176, 62, 66, 14);
    FixedAz.SetBounds(176, 78, 66, 21);
    // The obstacle group takes what the auto-display group leaves, so that the pattern's file
    // name beside "Clear Obstacles" reads whole.
    const int autoWidth = 138, obstacleWidth = Client_Width - 412 - autoWidth - 8;
    // With a client width of 820 this group is 820 - 412 - 138 - 8 = 262 wide and ends at 674; the
    // auto-display group starts at 820 - 4 - 138 = 678, leaving a gap of 4.
    GroupBox2.SetBounds(412, y, obstacleWidth, h);
    ObstEnable.SetBounds(8, 16, obstacleWidth - 14, 18);
    AddObst.SetBounds(8, 34, obstacleWidth - 14, 18);
    DelObst.SetBounds(8, 52, obstacleWidth - 14, 18);
    Button3.SetBounds(8, 74, 84, 22);
    Button4.SetBounds(98, 74, 84, 22);
    Button7.SetBounds(8, 100, 110, 22);
    ObstacleFileName.SetBounds(122, 100, obstacleWidth - 128, 22);
    GroupBox3.SetBounds(Client_Width - 4 - autoWidth, y, autoWidth, h);
    ButDiagStartMA.SetBounds(6, 18, 58, 24);
    ButDiagStopMA.SetBounds(68, 18, 58, 24);
    Reverse.SetBounds(6, 44, 58, 24);
    BitBtn1.SetBounds(68, 44, 58, 24);
    Label12.SetBounds(6, 72, 120, 14);
    TimerInt.SetBounds(6, 86, 120, 21);
}

void Sky_Map_Window::Wire_Controls() {
    // Painting copies the finished bitmap and computes nothing, so a change becomes visible only
    // after it is drawn into MapHidden and MapBox is invalidated.
    MapBox.OnPaint = [this] { MapBox.Show_Picture(MapHidden.Picture(), {0, 0, Map_Side, Map_Side}); };
    Legend.OnPaint = [this] {
        Legend.Show_Picture(HiddenLegend.Picture(), {0, 0, Legend_Width, Legend_Height});
    };
    MapBox.OnMouseMove = [this](plat::ShiftState, int x, int y) { Read_Out(x, y); };
    MapBox.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) { Edit_Obstacle(x, y); };
    Button1.OnClick = [this] { Load_Clicked(); };
    RetCB.OnChange = [this] { Retrieval_Chosen(); };
    // The right button opens the text of the selected retrieval; other buttons keep the list's
    // normal behaviour.
    RetCB.OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Right) Show_Retrieval_Text();
    };
    NextMapBut.OnClick = [this] { Tell(Next_Map()); };
    PrevMapBut.OnClick = [this] { Tell(Previous_Map()); };
    // Normalising is part of building the map, so the map is built again from the file's data and
    // not just repainted.
    Norm.OnClick = [this] {
        if (!Maps.Maps.empty()) Tell(Show_Map(CurrentMap));
    };
    Button6.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [] {
        Show_Help_Topic(Help_Caption_Text, "Sky Scanning Displays", "Sky_Scanning_Displays.rtf");
    };
    MinEdit.OnExit = [this] { Apply_Colour_Limit(false); };
    MaxEdit.OnExit = [this] { Apply_Colour_Limit(true); };
    // Wraps an action into a key handler that runs it on character 13, the Enter key, and lets
    // other keys through untouched.
    auto enter = [](std::function<void()> act) {
        return [act](char& key) {
            if (key == 13) act();
        };
    };
    MinEdit.OnKeyPress = enter([this] { Apply_Colour_Limit(false); });
    MaxEdit.OnKeyPress = enter([this] { Apply_Colour_Limit(true); });
    AutoColorScaleCB.OnClick = [this] {
        const bool polar = displayed_ && Map.Shown == Display::Polar_Map;
        // The stored setting becomes 1 only while a polar map is on view. Draw_Polar_Map asks the
        // check box itself, and First_Show sets the box from this setting.
        AutoColorScale = AutoColorScaleCB.Checked() && polar ? 1 : 0;
        if (polar) Draw_Polar_Map();
    };
    Button2.OnClick = [this] { Redraw_Polar_Map(); };
    AziMin.OnKeyPress = enter([this] { Redraw_Chart(); });
    AziMax.OnKeyPress = enter([this] { Redraw_Chart(); });
    Button8.OnClick = [this] { Redraw_Chart(); };
    AutoAziScale.OnClick = [this] {
        // Unticking leaves the present limits in the fields as a starting point for typing;
        // ticking computes them from the map again.
        if (!AutoAziScale.Checked()) return;
        Set_Auto_Scan_Range();
        Redraw_Chart();
    };
    // The mask is applied while drawing, so switching obstacle mode takes effect through a redraw.
    ObstEnable.OnClick = [this] { Redraw_Polar_Map(); };
    // The cleared cells show at once, as the added and deleted ones do.
    Button7.OnClick = [this] {
        // The cells are cleared while Obstacle_Grid stays, so further editing on the same grid
        // continues with this emptied pattern.
        std::fill(ObstacleCell.begin(), ObstacleCell.end(), 0);
        Redraw_Polar_Map();
    };
    Button3.OnClick = [this] {
        if (Form1) SaveDialog1.InitialDir = Form1->ObstaclesDir;
        if (!SaveDialog1.Execute()) return;
        Tell(Store_Obstacles(SaveDialog1.FileName));
    };
    Button4.OnClick = [this] {
        if (Form1) ObstacleLoad.InitialDir = Form1->ObstaclesDir;
        if (!ObstacleLoad.Execute()) return;
        Tell(Load_Obstacles(ObstacleLoad.FileName));
    };
    ButDiagStartMA.OnClick = [this] {
        if (Maps.Maps.empty()) {
            Tell(Program_Text(375));  // "No map list loaded for display!| |No List"
            return;
        }
        // The sequence starts at the first map and runs forwards, also after an earlier reversed
        // run. Nothing is drawn here: the first map is shown by the first tick.
        CurrentMap = 0;
        SequenceStep = 1;
        Timer1.SetEnabled(true);
    };
    ButDiagStopMA.OnClick = [this] { Timer1.SetEnabled(false); };
    // Changes the direction for the ticks that follow and does not start a stopped timer.
    Reverse.OnClick = [this] { SequenceStep = -1; };
    // A running sequence continues from the first map at its next tick; this handler draws nothing
    // itself.
    BitBtn1.OnClick = [this] { CurrentMap = 0; };
    TimerInt.OnChange = [this] {
        const double seconds = Leading_Number(TimerInt.Text());
        // " 0.5 s" gives 0.5 and an interval of 500 ms. Text that yields no positive number leaves
        // the interval as it was, which also keeps a zero interval from the timer.
        if (seconds > 0) Timer1.SetInterval(static_cast<int>(std::trunc(seconds * 1000)));
    };
    Timer1.OnTimer = [this] { Sequence_Tick(); };
}

void Sky_Map_Window::Redraw_Polar_Map() {
    if (displayed_ && Map.Shown == Display::Polar_Map) Draw_Polar_Map();
}

// Load calls this too, so that a file loaded before the window was shown finds the limits, the
// legend and the grid set up.
void Sky_Map_Window::First_Show() {
    if (shown_) return;
    shown_ = true;
    const maps::Sky_Grid g = maps::Sky_Grid::From(MapGrid.data());
    // A stored grid that fails the check is replaced by the default grid, because the frame is
    // drawn from it right below.
    Map.Grid = maps::Grid_Fault(g).empty() ? g : maps::Sky_Grid{};
    // The limits must be in the fields before Draw_Legend_Scale runs, since the legend takes its
    // scale from them.
    MinEdit.SetText(Sprintf(Product.Auto_Format, Color_Min));
    MaxEdit.SetText(Sprintf(Product.Auto_Format, Color_Max));
    AutoColorScaleCB.SetChecked(AutoColorScale != 0);
    Draw_Legend_Scale();
    Draw_Empty_Map();
    if (ObstaclesLoaded && !ObstacleFile.empty()) {
        maps::Obstacle_Pattern p;
        // A pattern file that cannot be read is passed over here without a message from this
        // method, and the cells stay clear.
        if (maps::Read_Obstacle_File(std::string(Product.Context) + "load_obstacles", ObstacleFile, p)) {
            std::copy(p.Cells.begin(), p.Cells.end(), ObstacleCell.begin());
            // The cells have meaning only together with their grid; Mask_Active compares this one
            // with the map's before it uses them.
            Obstacle_Grid = maps::Sky_Grid::From(p.Grid.data());
            ObstacleFileName.SetCaption(Capitals(File_Name_Of(ObstacleFile)).substr(0, 100));
        }
    }
}

void Sky_Map_Window::Draw_Empty_Map() {
    // Clearing this flag turns off the pointer read-out, obstacle editing and the redraw handlers,
    // so nothing of an earlier map can be read from the empty frame.
    displayed_ = false;
    if (plat::Canvas* c = Map_Canvas()) {
        maps::Draw_Polar_Frame(*c, Map_Side, Map_Side, Geometry(), Map.Grid);
        Draw_Map_Title(*c, Program_Text(layout_word::Map_2D));
    }
    MapBox.Invalidate();
}

// Centre and radius in pixels: 275 is half of Map_Side, and a radius of 250 leaves a margin of 25
// on each side. Drawing, read-out and obstacle editing must share this geometry, or the pointer
// would hit other cells than those drawn.
maps::Polar_Geometry Sky_Map_Window::Geometry() const {
    return {275, 275, 250};
}

// Null when the hidden control holds no picture; the drawing methods test for it.
plat::Canvas* Sky_Map_Window::Map_Canvas() {
    const plat::BitmapPtr p = MapHidden.Picture();
    return p ? &p->Canvas() : nullptr;
}

Scan_Pattern Sky_Map_Window::Pattern() const {
    return TypeAz.Checked()   ? Scan_Pattern::Azimuth
           : TypeEl.Checked() ? Scan_Pattern::Elevation
                              : Scan_Pattern::Map_2D;
}

bool Sky_Map_Window::Uses_Retrieval() const {
    return Product.Retrieval_Slot >= 0;
}

std::string Sky_Map_Window::Retrieval_Path() const {
    // Plain concatenation: the retrieval root has to end in a separator. With root "R/" and
    // "A.RET" selected the IWV window gets "R/IWV/A.RET".
    return (Form1 ? Form1->RetrievalDir : std::string()) + Product.Retrieval_Folder + RetCB.Text();
}

// Lists the retrieval files, selects one and loads it into the product's slot. An empty folder
// disables the list, and as a disabled list is passed over here, later shows do not search the
// folder again.
void Sky_Map_Window::fill_retrieval_list() {
    if (!Uses_Retrieval() || !RetCB.Enabled() || !Form1 || !MeasDef) return;
    std::vector<std::string> names;
    for (const auto& e :
         plat::fs::ListEntries(Form1->RetrievalDir + Product.Retrieval_Folder, Product.Retrieval_Mask))
        if (e.PlainFile() && e.Name[0] != '.') names.push_back(e.Name);
    RetCB.SetItems(names);
    RetrievalCount = static_cast<int>(names.size());
    if (names.empty()) {
        RetCB.SetEnabled(false);
        return;
    }
    // The selection has to be made before the path is formed, because Retrieval_Path takes the
    // name from the list's text.
    if (!check_on_retrieval()) RetCB.SetItemIndex(0);
    MeasDef->fill_retrieval_arrays(Product.Retrieval_Slot, Retrieval_Path());
    // Opens the way for Load_Clicked. It records that a file was handed over, not that it held a
    // usable retrieval; Prepare checks that when a map is shown.
    RetrievalLoaded = 1;
}

// Selects the remembered retrieval if its file still exists. A name that is not in the list falls
// back to the first entry, and the result is still true; false leaves the selection to the caller.
bool Sky_Map_Window::check_on_retrieval() {
    if (!FileStore.safe_exists(std::string(Product.Context) + "check_on_retrieval", RetrievalFile))
        return false;
    const std::string name = File_Name_Of(RetrievalFile);
    int chosen = 0;
    for (int i = 0; i < RetCB.ItemCount(); ++i)
        if (RetCB.Item(i) == name) chosen = i;
    RetCB.SetItemIndex(chosen);
    return true;
}

// Loads the selected file and remembers its path, but leaves the displayed map alone: the new
// retrieval reaches it the next time Show_Map runs on a BRT file.
void Sky_Map_Window::Retrieval_Chosen() {
    if (!Uses_Retrieval() || !MeasDef || RetCB.ItemIndex() < 0) return;
    const std::string path = Retrieval_Path();
    MeasDef->fill_retrieval_arrays(Product.Retrieval_Slot, path);
    RetrievalFile = path;
    RetrievalLoaded = 1;
}

void Sky_Map_Window::Show_Retrieval_Text() {
    // A list text without letters names no file, so nothing is opened for it.
    if (!Uses_Retrieval() || !TMeasDef::has_letters(RetCB.Text())) return;
    Show_Text_File(std::string(Product.Context) + Product.Retrieval_Combo + "ContextPopup", Retrieval_Path(),
                   RetCB.Text(), Retrieval_Line_Limit);
}

void Sky_Map_Window::Load_Clicked() {
    // Without a retrieval in the list the IWV and LWP windows load nothing.
    if (Uses_Retrieval() && RetrievalLoaded == 0) return;
    const std::string title =
        Product.Dialog_Format > 0 ? std::string(Program_Format(Product.Dialog_Format)) : OpenDialog1.Title;
    std::string path;
    if (!viewer::Choose_Data_File(OpenDialog1, title, path)) return;
    // The type is the last three characters of the path. The length test is needed because size()
    // - 3 would wrap for a shorter path and substr would throw.
    const std::string type = path.size() < 3 ? std::string() : path.substr(path.size() - 3);
    // The comparison is case-sensitive. BRT files are accepted only where a retrieval can turn
    // them into the product.
    if (type != Product.Extension && !(Uses_Retrieval() && type == "BRT")) {
        Tell(Program_Text(Product.Wrong_Type_Text));
        return;
    }
    Tell(Load(path));
}

// Reads a file, splits it into maps and shows the first one. The result is empty on success, else
// the message for the caller to show.
std::string Sky_Map_Window::Load(const std::string& path) {
    First_Show();
    // A sequence still running over the earlier file must not carry on through the new one's maps.
    Timer1.SetEnabled(false);
    Sky_File f;
    WVLFileName.SetCaption(File_Name_Of(path));
    const bool brt = Uses_Retrieval() && path.size() >= 3 && path.substr(path.size() - 3) == "BRT";
    // Reading goes into a local object, so a failed read leaves File, MapFile and Maps with their
    // earlier contents.
    const std::string message = Read_Sky_File(std::string(Product.Context) + "analyze_Map_File", path,
                                              brt ? File_Kind::BRT : Product.Kind, f);
    if (!message.empty()) return message;
    MapFile = path;
    File = std::move(f);
    // The read-out named the file before: the pointer's next move over the map reads this one.
    for (plat::Panel* p : {&DispElev, &DispAzi, &DispValue}) p->SetCaption("");
    // The scan pattern is taken from the buttons at this moment; choosing another one later does
    // not split the file again.
    Maps = Analyse_Maps(File, Pattern());
    CurrentMap = 0;
    PrevMapBut.SetEnabled(false);
    NextMapBut.SetEnabled(Maps.Maps.size() >= 2);
    if (Maps.Maps.empty()) {
        // Nothing of the file before stays on the map, to be read out as this file's.
        MapInd.SetCaption("");
        MapSampleDT.SetCaption("");
        VarPanel.SetCaption("");
        Draw_Empty_Map();
        return Maps.Message;
    }
    const std::string built = Show_Map(0);
    // A fault from showing the map takes precedence; otherwise the message of the analysis, if
    // there is one, is passed on.
    return built.empty() ? Maps.Message : built;
}

// Requires CurrentMap to be a valid index, which Show_Map checks beforehand. The index counts from
// 0 and the label from 1: index 0 of 5 maps reads " 1 / 5".
void Sky_Map_Window::Show_Labels() {
    const Map_Entry& e = Maps.Maps[CurrentMap];
    const plat::DateTimeParts t = plat::DateTimeSince2001(e.Start_Time);
    MapSampleDT.SetCaption(
        Sprintf("%02d:%02d:%02d  ,  %02d|%02d|%04d", t.Hour, t.Minute, t.Second, t.Day, t.Month, t.Year));
    MapInd.SetCaption(
        Sprintf(" %d / %d", static_cast<int>(CurrentMap) + 1, static_cast<int>(Maps.Maps.size())));
    SetCaption(Sprintf(Product.Title_Format, File_Name_Of(MapFile).c_str()));
}

// Builds map n with the options in force and draws it as polar map or chart. An index out of range
// does nothing and reports no fault.
std::string Sky_Map_Window::Show_Map(std::size_t n) {
    if (n >= Maps.Maps.size()) return {};
    CurrentMap = n;
    Show_Labels();
    Map_Options o;
    o.Normalise = Product.Normalises && Norm.Checked();
    if (File.Kind == File_Kind::BRT) {
        // The retrieval is prepared again for each map shown, so a selection changed in the list
        // since the last one is used. On a fault the method returns before Map is replaced.
        const std::string fault =
            retrieval_.Prepare(Retrieval_Path(), File.Frequencies, Program_Text(Product.Wrong_Type_Text));
        if (!fault.empty()) return fault;
        o.Retrieval = [this](const float* channels, float angle, std::int32_t time) {
            return retrieval_.Value(channels, angle, time);
        };
    }
    Map = Build_Map(File, Maps.Maps[n], o);
    // With a scan pattern chosen, data that came out as a polar map are not displayed as one.
    if (Pattern() != Scan_Pattern::Map_2D && Map.Shown == Display::Polar_Map) Map.Shown = Display::None;
    const bool polar = Map.Shown == Display::Polar_Map;
    // Each limits group is enabled only for the kind of display it scales.
    GroupBox1.SetEnabled(polar);
    GroupBox4.SetEnabled(Map.Shown == Display::Azimuth_Chart || Map.Shown == Display::Elevation_Chart);
    if (Map.Shown == Display::None) return {};
    displayed_ = true;
    if (polar) {
        Draw_Polar_Map();
        return {};
    }
    // The range must be written before Redraw_Chart, which reads its limits from the fields.
    if (AutoAziScale.Checked()) Set_Auto_Scan_Range();
    Redraw_Chart();
    return {};
}

std::string Sky_Map_Window::Next_Map() {
    if (Maps.Maps.empty()) return {};
    // At the last map the index stays and that map is shown again, so the result is a redraw and
    // not an error.
    if (CurrentMap + 1 < Maps.Maps.size()) ++CurrentMap;
    PrevMapBut.SetEnabled(CurrentMap > 0);
    NextMapBut.SetEnabled(CurrentMap + 1 < Maps.Maps.size());
    return Show_Map(CurrentMap);
}

std::string Sky_Map_Window::Previous_Map() {
    if (Maps.Maps.empty()) return {};
    if (CurrentMap > 0) --CurrentMap;
    PrevMapBut.SetEnabled(CurrentMap > 0);
    // After a step back a later map exists whenever the list has two or more, so the count alone
    // decides.
    NextMapBut.SetEnabled(Maps.Maps.size() >= 2);
    return Show_Map(CurrentMap);
}

// Cell numbers depend on the grid, so the obstacles count only if obstacle mode is on and their
// grid matches the map's within the tolerance.
bool Sky_Map_Window::Mask_Active() const {
    return ObstEnable.Checked() && maps::Same_Grid(Obstacle_Grid, Map.Grid, Obstacle_Tolerance);
}

// An empty vector means that no mask applies; with a mask it has one entry per cell, nonzero for
// an obstacle.
std::vector<std::int32_t> Sky_Map_Window::Mask() const {
    return Mask_Active() ? ObstacleCell : std::vector<std::int32_t>();
}

// Redraws the whole polar picture: frame, cell values, colour limits, cells, grid lines, captions
// and legend. The order matters, since each step paints over the one before or uses the limits it
// has set.
void Sky_Map_Window::Draw_Polar_Map() {
    plat::Canvas* c = Map_Canvas();
    if (!c || !Form1) return;
    const maps::Polar_Geometry g = Geometry();
    const std::string fault = maps::Grid_Fault(Map.Grid);
    maps::Draw_Polar_Frame(*c, Map_Side, Map_Side, g, fault.empty() ? Map.Grid : maps::Sky_Grid{});
    Draw_Map_Title(*c, Program_Text(layout_word::Map_2D));
    if (!fault.empty()) {
        // A grid the cell tables cannot hold is not drawn: the panel says why.
        Grid_Value.assign(maps::Max_Cells, maps::Empty_Cell);
        VarPanel.SetCaption(fault);
        MapBox.Invalidate();
        return;
    }
    const std::vector<std::int32_t> mask = Mask();
    // Kept as a member because Read_Out looks up the value under the pointer in it.
    Grid_Value = Grid_Values(Map, Product.Zenith_Tolerance, mask);
    if (AutoColorScaleCB.Checked()) {
        // Without a mask the range of the whole map stands. With one, the loop narrows it to the
        // samples outside obstacles; if none is left, the whole map's range remains.
        double lo = Map.Min, hi = Map.Max;
        bool any = false;
        for (std::size_t k = 0; k < Map.Value.size() && !mask.empty(); ++k) {
            const int cell = maps::Cell_Index(Map.Grid, Map.El[k], Map.Az[k]);
            // A sample in no cell of the grid (index below 0) is still counted, as no obstacle can
            // cover it.
            if (!std::isfinite(Map.Value[k]) || (cell >= 0 && mask[static_cast<std::size_t>(cell)])) continue;
            // The first accepted sample starts the range and later ones widen it, so the whole
            // map's minimum does not leak in.
            lo = any ? std::min<double>(lo, Map.Value[k]) : Map.Value[k];
            hi = any ? std::max<double>(hi, Map.Value[k]) : Map.Value[k];
            any = true;
        }
        if (Product.Kind == File_Kind::LWP) {
            // Liquid water is scaled from zero with 50 on top: a highest value of 120 gives 0 to
            // 170.
            lo = 0;
            hi = hi + 50;
        } else {
            if (Product.Kind == File_Kind::IWV) lo = std::max(0.0, lo);
            // The small addition keeps the maximum above the minimum for a map of equal values;
            // 18.2 to 21.4 becomes 18.2 to 21.5.
            hi += 0.1;
        }
        MinEdit.SetText(Sprintf(Product.Auto_Format, lo));
        MaxEdit.SetText(Sprintf(Product.Auto_Format, hi));
    }
    // The limits are read back from the fields in automatic mode too, so the colours match the
    // rounded numbers on view, and typed limits need no path of their own.
    Color_Min = Edit_Number(MinEdit);
    Color_Max = Edit_Number(MaxEdit);
    // The table of cells is prepared again only if the geometry or the grid has changed, so
    // changes of limits or obstacles reuse it.
    if (!cells_.Matches(g, Map.Grid)) cells_.Prepare(g, Map.Grid);
    const std::vector<std::int32_t> shown = ObstEnable.Checked() ? mask : std::vector<std::int32_t>();
    // Grid_Value may be longer than the grid in use; only its first Cells() entries belong to this
    // map.
    const std::span<const float> values(Grid_Value.data(), static_cast<std::size_t>(Map.Grid.Cells()));
    cells_.Paint(*c,
                 maps::Cell_Colours(
                     values, std::span<const std::int32_t>(shown.data(), shown.size()), Color_Min, Color_Max,
                     std::span<const plat::Color>(Form1->ColorPalette.data(), maps::Scale_Colours)));
    // The lines come after the cells, which would otherwise paint over them.
    maps::Draw_Polar_Grid(*c, g, Map.Grid);
    VarPanel.SetCaption(Product.Kind == File_Kind::LWP
                            ? Cloud_Coverage_Text(Map, mask)
                            : Variation_Text(Map, mask, Product.Kind == File_Kind::IWV));
    if (Product.Kind != File_Kind::LWP) {
        FixedEl.SetCaption(" ");
        FixedAz.SetCaption(" ");
    }
    MapBox.Invalidate();
    // Comes after the limits are settled, because the legend reads the same two fields.
    Draw_Legend_Scale();
}

// Takes the limits from the fields and not from Color_Min and Color_Max, so it can run before a
// map has been drawn.
void Sky_Map_Window::Draw_Legend_Scale() {
    const plat::BitmapPtr p = HiddenLegend.Picture();
    if (!p || !Form1) return;
    Draw_Legend(p->Canvas(), Edit_Number(MinEdit), Edit_Number(MaxEdit), Product.Legend,
                std::span<const plat::Color>(Form1->ColorPalette.data(), maps::Scale_Colours));
    Legend.Invalidate();
}

// Settles a typed limit by moving the edited one past the other. With a minimum of 25, a maximum
// typed as 20 becomes 26, or 125 in the LWP window; with a maximum of 25, a minimum typed as 30
// becomes 24. The redraw that follows replaces both if "Auto" is ticked.
void Sky_Map_Window::Apply_Colour_Limit(bool upper) {
    double lo = Edit_Number(MinEdit), hi = Edit_Number(MaxEdit);
    if (upper) {
        if (hi <= lo) hi = lo + (Product.Kind == File_Kind::LWP ? 100 : 1);
        MaxEdit.SetText(Sprintf(Product.Auto_Format, hi));
    } else {
        if (lo >= hi) lo = hi - 1;
        MinEdit.SetText(Sprintf(Product.Auto_Format, lo));
    }
    if (displayed_ && Map.Shown == Display::Polar_Map) Draw_Polar_Map();
}

void Sky_Map_Window::Set_Auto_Scan_Range() {
    // Without a value in the map there is no range to take, and the fields keep their numbers.
    if (!Map.Any) return;
    const auto [lo, hi] = Auto_Scan_Range(Map.Shown, Map.Min, Map.Max, Product.Spread);
    AziMin.SetText(Sprintf(Product.Scan_Format, lo));
    AziMax.SetText(Sprintf(Product.Scan_Format, hi));
}

// Draws the azimuth or elevation chart with the limits in the fields and does nothing for other
// displays. Scan_Min and Scan_Max are stored because Read_Out converts the pointer's height with
// them.
void Sky_Map_Window::Redraw_Chart() {
    if (!displayed_ || (Map.Shown != Display::Azimuth_Chart && Map.Shown != Display::Elevation_Chart)) return;
    plat::Canvas* c = Map_Canvas();
    if (!c) return;
    Scan_Min = Edit_Number(AziMin);
    Scan_Max = Edit_Number(AziMax);
    Draw_Scan_Chart(*c, Geometry(), Map, Scan_Min, Scan_Max, Product.Chart);
    // The test for values protects the access to the first sample below. Along an azimuth chart
    // the elevation is the fixed angle, and the other way round, so one sample is enough for the
    // caption.
    if (Usable_Range(Scan_Min, Scan_Max, Product.Chart) && !Map.Value.empty()) {
        const bool azimuth = Map.Shown == Display::Azimuth_Chart;
        (azimuth ? FixedEl : FixedAz)
            .SetCaption(Sprintf("%4.1f °", static_cast<double>(azimuth ? Map.El[0] : Map.Az[0])));
        (azimuth ? FixedAz : FixedEl).SetCaption(" ");
    }
    MapBox.Invalidate();
}

void Sky_Map_Window::Read_Out(int x, int y) {
    if (!displayed_) return;
    const maps::Polar_Geometry g = Geometry();
    if (Map.Shown == Display::Polar_Map) {
        maps::Sky_Direction d;
        // Where the pointer has no sky direction the panels keep their last reading.
        if (!g.Direction_At(x, y, d)) return;
        DispElev.SetCaption(Sprintf(Product.Angle_Format, static_cast<double>(d.Elevation)));
        DispAzi.SetCaption(Sprintf(Product.Angle_Format, static_cast<double>(d.Azimuth)));
        const int cell = maps::Cursor_Cell(Map.Grid, d.Elevation, d.Azimuth);
        // Grid_Value is indexed by this cell number, so a direction outside the grid has to be
        // caught before the access.
        if (cell < 0 || static_cast<std::size_t>(cell) >= Grid_Value.size()) {
            DispValue.SetCaption(" NAN");
            return;
        }
        const float v = Grid_Value[static_cast<std::size_t>(cell)];
        // The obstacle table may be indexed with the map's cell number because Mask_Active has
        // confirmed that both use the same grid.
        const bool masked = Mask_Active() && ObstacleCell[static_cast<std::size_t>(cell)] != 0;
        DispValue.SetCaption(maps::Is_Empty_Cell(v) || masked
                                 ? Product.Missing_Text
                                 : Sprintf(Product.Value_Format, static_cast<double>(v)));
        return;
    }
    double angle = 0, fraction = 0;
    if (!Chart_Angle(g, Map.Shown, Product.Chart, x, y, angle, fraction)) return;
    const bool azimuth = Map.Shown == Display::Azimuth_Chart;
    (azimuth ? DispAzi : DispElev).SetCaption(Sprintf(Product.Angle_Format, angle));
    (azimuth ? DispElev : DispAzi).SetCaption(" ");
    // This is the chart's scale value at the pointer's height, not a measured sample: limits of 10
    // and 30 with a fraction of 0.25 give 15.
    DispValue.SetCaption(Sprintf(Product.Value_Format, Scan_Min + fraction * (Scan_Max - Scan_Min)));
}

void Sky_Map_Window::Edit_Obstacle(int x, int y) {
    if (!displayed_ || Map.Shown != Display::Polar_Map || !ObstEnable.Checked() ||
        !maps::Grid_Fault(Map.Grid).empty())
        return;
    const maps::Polar_Geometry g = Geometry();
    const double r = std::hypot(x - g.Cx, y - g.Cy);
    // Elevation falls linearly from 90 at the centre to 0 at the radius, and the lowest ring
    // reaches half a step below ElMin. For ElMin 10 and a step of 5 the edge lies at 7.5 degrees,
    // that is 250 * (1 - 7.5 / 90), about 229 pixels. The outer radius caps it when that edge
    // falls below the horizon.
    const double limit = std::min<double>(g.R, g.R * (1 - (Map.Grid.ElMin - Map.Grid.ElStep / 2) / 90));
    maps::Sky_Direction d;
    if (!(r < limit) || !g.Direction_At(x, y, d)) return;
    const int cell = maps::Cursor_Cell(Map.Grid, d.Elevation, d.Azimuth);
    if (cell < 0) return;
    // Cells of another grid mean other directions: editing on this grid starts a pattern of its own.
    if (!maps::Same_Grid(Obstacle_Grid, Map.Grid, Obstacle_Tolerance)) {
        std::fill(ObstacleCell.begin(), ObstacleCell.end(), 0);
        Obstacle_Grid = Map.Grid;
    }
    // A click sets or clears the cell according to the Add and Delete buttons and does not toggle
    // it, so repeated clicks on one cell change nothing more.
    ObstacleCell[static_cast<std::size_t>(cell)] = AddObst.Checked() ? 1 : 0;
    Draw_Polar_Map();
}

std::string Sky_Map_Window::Store_Obstacles(const std::string& chosen) {
    const std::string name = Obstacle_Name(chosen);
    // The folder becomes the starting place of the next obstacle dialog, even if the write below
    // fails.
    if (Form1) Form1->ObstaclesDir = Folder_Of(name);
    if (!maps::Grid_Fault(Map.Grid).empty()) return Program_Text(Not_Stored_Text);
    maps::Obstacle_Pattern p;
    p.Grid = Map.Grid.Values();
    const bool same = maps::Same_Grid(Obstacle_Grid, Map.Grid, Obstacle_Tolerance);
    // The file is written for the grid of the map on view. A pattern belonging to another grid is
    // not carried over, as its cell numbers would mean other directions; zeros are stored instead.
    for (std::size_t i = 0; i < p.Cells.size(); ++i) p.Cells[i] = same ? ObstacleCell[i] : 0;
    if (!maps::Write_Obstacle_File(std::string(Product.Context) + "Button3Click", name, p))
        return Program_Text(Not_Stored_Text);
    ObstacleFileName.SetCaption(Capitals(File_Name_Of(name)).substr(0, 100));
    return Program_Text(Stored_Text);
}

std::string Sky_Map_Window::Load_Obstacles(const std::string& path) {
    if (Form1) Form1->ObstaclesDir = Folder_Of(path);
    ObstacleFileName.SetCaption(Capitals(File_Name_Of(path)).substr(0, 100));
    maps::Obstacle_Pattern p;
    // Both the read and the comparison with the present map's grid must succeed before the cells
    // are touched, so a refused file leaves the pattern in use unchanged.
    if (!maps::Read_Obstacle_File(std::string(Product.Context) + "Button4Click", path, p) ||
        !maps::Same_Grid(maps::Sky_Grid::From(p.Grid.data()), Map.Grid, Obstacle_Tolerance))
        return Program_Text(Mismatch_Text);
    std::copy(p.Cells.begin(), p.Cells.end(), ObstacleCell.begin());
    Obstacle_Grid = maps::Sky_Grid::From(p.Grid.data());
    // Path and flag are what First_Show checks when it loads a remembered pattern.
    ObstacleFile = path;
    ObstaclesLoaded = 1;
    // The new pattern shows in this redraw only if obstacle mode is switched on.
    if (displayed_ && Map.Shown == Display::Polar_Map) Draw_Polar_Map();
    return {};
}

void Sky_Map_Window::Sequence_Tick() {
    if (Maps.Maps.empty()) {
        Timer1.SetEnabled(false);
        Tell(Program_Text(376));  // "No maps loaded for display!| |No Map List"
        return;
    }
    // Signed arithmetic is needed here: a backward step from map 0 gives -1, which an unsigned
    // index could not hold.
    const long count = static_cast<long>(Maps.Maps.size());
    // Limits the index to the present list before it is used.
    const long shown = std::clamp(static_cast<long>(CurrentMap), 0L, count - 1);
    // A map that cannot be built would say so at every tick: the sequence stops with it.
    const std::string fault = Show_Map(static_cast<std::size_t>(shown));
    if (!fault.empty()) {
        Timer1.SetEnabled(false);
        Tell(fault);
        return;
    }
    // The sequence wraps at both ends: with 3 maps, a step of 1 from index 2 leads to 0, and a
    // step of -1 from 0 leads to 2.
    long next = shown + SequenceStep;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    // Between ticks CurrentMap therefore names the map that comes next, not the one on view.
    CurrentMap = static_cast<std::size_t>(next);
}

}  // namespace skymap
