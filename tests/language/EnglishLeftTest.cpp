// In every shipped language, no window shows an English text a person reads: captions, titles,
// tabs, list items, menus, the tool bar and the tips shown on hover. A text that reads the same
// in the language and in English passes only when each of its words is one the language writes
// the same way (names of products, units, file types, or a word such as German "Status").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "filemgmt/radiosonde/TRS.h"
#include "language/ShippedTranslation.h"
#include "link/windows/TDefComPorts.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Files.h"
#include "platform/FindNamed.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/PageControl.h"
#include "platform/SerialPort.h"
#include "platform/StatusBar.h"
#include "platform/Thread.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

struct Language {
    const char* folder;
    plat::Action TForm1::*action;
    // Words the language writes as English does, beyond the names every language keeps.
    std::set<std::string> same;
};

// Names, codes, symbols and units that every language writes as they are.
// clang-format off
const std::set<std::string> kNames = {
    // products, files and formats
    "IWV", "LWP", "BRT", "ATN", "TPC", "TPB", "HPC", "LPR", "BLB", "WVL", "OLC", "IRT", "IRR", "MET", "HKD",
    "CBH", "STA", "SPC", "MDF", "MBF", "MDFs", "CFG", "ASC", "NC", "BUF", "ASCII", "netCDF", "BUFR", "JPEG",
    "JPG", "BMP", "LOG", "RET", "TXT", "RS", "FMT", "CMP", "TCP", "IP", "PC", "LAN", "GPS", "RINEX", "UTC",
    "COM", "COMs", "USB", "URL", "QWV", "NoName", "ID",
    // boards and sensors named by their makers' codes
    "ARCOM", "ELAN", "TRI", "VDX", "NL", "MP",
    // quantities, indices and symbols
    "LCL", "LFC", "KI", "LI", "TTI", "CAPE", "KO", "KOI", "SI", "TT", "Tpp", "ND", "NDs", "DSs", "LN", "BL",
    "TB", "TBs", "HPT", "TPT", "WDY", "Dpt", "Tmr", "TMR", "CHI", "Chi", "Tau", "Tsys", "Tnoise", "RF", "RH",
    "LC", "Ch", "O2", "O2L", "H2O", "Fmin", "Fmax", "Alpha", "Skew", "Stüve",
    // units
    "K", "GHz", "MHz", "hPa", "Pa", "mbar", "mm", "km", "kg", "mV", "dB", "Np", "mK", "ms", "min",
};

const Language kLanguages[] = {
    {"German", &TForm1::Lang_German,
     {"SW", "SSW", "WSW", "NW", "NNW", "WNW",  // the compass points German writes alike
      "Absolute", "Alarm", "Auto", "Az", "Azim", "Bitmap", "Bytes", "Celsius", "Cursor", "Definition", "El",
      "Elevation", "Ethernet", "Fahrenheit", "Filter", "Frames", "Host", "Housekeeping", "Index", "Info",
      "Instrument", "Jupiter", "Kelvin", "Level", "MW", "Mars", "Master", "Max", "Min", "Minute", "Norm", "OK",
      "Offline", "Offs", "Offset", "Online", "Pos", "Position", "Profiler", "Radiometer", "Radiosonde",
      "Raster", "Ret", "Retrieval", "Retrievals", "Sats", "Saturn", "Scans", "Slave", "Stab", "Start",
      "Station", "Status", "Temp", "Uranus", "Variation", "Venus", "Viewer", "Web", "ext", "original"}},
    {"Chinese", &TForm1::Lang_Chinese, {}},
    {"French", &TForm1::Lang_French,
     {"NNE", "NE", "ENE", "ESE", "SE", "SSE",  // the compass points it writes alike
      "Action", "Altitude", "Attention", "Auto", "Azim", "Bitmap", "Celsius", "Communication",
      "Configuration", "Contours", "Ethernet", "Fahrenheit", "Gain", "Indices", "Info", "Instrument",
      "Jupiter", "Kelvin", "LOCAL", "Lat", "Local", "Mars", "Min", "Neptune", "Norm", "OFF", "OK", "ON",
      "HH", "MM", "Obstacles", "Pos", "Position", "Radiosonde", "SS", "Sec", "Stop", "Temp", "Uranus", "Via",
      "Web", "max",
      "minute", "minutes", "original", "stable"}},
    {"Spanish", &TForm1::Lang_Spanish,
     {"NNE", "NE", "ENE", "ESE", "SE", "SSE",  // the compass points it writes alike
      "Auto", "Az", "Base", "Bilateral", "Bitmap", "Bytes", "CALIB", "Cable", "Celsius", "Control", "Cursor", "Elev",
      "Ethernet", "Fahrenheit", "Host", "ID", "Info", "Kelvin", "LOCAL", "Lat", "Local", "Min", "NO", "No",
      "HH", "MM", "Norm", "OFF", "ON", "Pos", "Rec", "Rep", "SS", "Sats", "Temp", "Vel", "Venus", "Web",
      "original"}},
    {"Italian", &TForm1::Lang_Italian,
     {"NNE", "NE", "ENE", "ESE", "SE", "SSE",  // the compass points it writes alike
      "Auto", "Az", "Azi", "Azim", "Base", "Bitmap", "CALIB", "Celsius", "Database", "El", "Elev", "Ethernet",
      "Fahrenheit", "File", "HH", "Home", "Host", "ID", "Info", "Kelvin", "Lat", "MM", "Max", "Min", "Msg",
      "NO", "No", "Norm", "OFF", "OK", "ON", "Offs", "Offset", "Password", "Pos", "SS", "Sats", "Sec", "Slave",
      "Stop", "Temp", "Vel", "Web"}},
    {"Korean", &TForm1::Lang_Korean, {}},
};
// clang-format on

std::string Language_Name(const ::testing::TestParamInfo<Language>& info) {
    return info.param.folder;
}

// Every text a person can read on the windows, by where it stands ("TDiag Label47 caption").
using Shown = std::map<std::string, std::string>;

bool Is_List_Of_Files(const plat::Control* c) {
    return dynamic_cast<const plat::DriveComboBox*>(c) || dynamic_cast<const plat::FilterComboBox*>(c) ||
           dynamic_cast<const plat::FileListBox*>(c) || dynamic_cast<const plat::DirectoryListBox*>(c);
}

// Controls whose caption is a text of the program (not a value a person typed or a file's name).
bool Shows_Caption(const plat::Control* c) {
    return dynamic_cast<const plat::Label*>(c) || dynamic_cast<const plat::Button*>(c) ||
           dynamic_cast<const plat::CheckMark*>(c) || dynamic_cast<const plat::GroupBox*>(c) ||
           dynamic_cast<const plat::Panel*>(c) || dynamic_cast<const plat::TabSheet*>(c) ||
           dynamic_cast<const plat::Form*>(c);
}

void Add_Menu(Shown& shown, const std::string& where, plat::MenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
        plat::MenuItem& sub = item.Item(i);
        if (sub.IsSeparator()) continue;
        const std::string at = where + "/" + (sub.Name().empty() ? std::to_string(i) : sub.Name());
        shown[at + " menu item"] = sub.Caption();
        Add_Menu(shown, at, sub);
    }
}

void Add_Control(Shown& shown, const std::string& where, plat::Control& c) {
    if (Shows_Caption(&c)) shown[where + " caption"] = c.Caption();
    if (c.ShowHint() && !c.Hint().empty()) shown[where + " tip"] = c.Hint();
    if (auto* filters = dynamic_cast<plat::FilterComboBox*>(&c))
        for (std::size_t i = 0; i < filters->Filters().size(); ++i)
            shown[where + " filter " + std::to_string(i)] = filters->Filters()[i].Description;
    // Lists of files, and the names the radiosonde formats were stored under, are the user's.
    if (Is_List_Of_Files(&c) || (RS && &c == &RS->CurrentEntry)) return;
    std::vector<std::string> items;
    if (auto* box = dynamic_cast<plat::ComboBox*>(&c)) items = box->Items();
    if (auto* list = dynamic_cast<plat::ListBox*>(&c)) items = list->Items();
    for (std::size_t i = 0; i < items.size(); ++i) shown[where + " item " + std::to_string(i)] = items[i];
    if (auto* bar = dynamic_cast<plat::StatusBar*>(&c))
        for (int i = 0; i < bar->PanelCount(); ++i)
            shown[where + " panel " + std::to_string(i)] = bar->PanelText(i);
    if (auto* tools = dynamic_cast<plat::ToolBar*>(&c))
        for (int i = 0; i < tools->ButtonCount(); ++i) {
            const plat::ToolButton& b = tools->Button(i);
            const std::string at = where + " button " + std::to_string(i);
            shown[at + " caption"] = b.Caption();
            shown[at + " tip"] = b.Hint();
        }
}

Shown Shown_Texts() {
    Shown shown;
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    const auto& owned = plat::Application::Instance().Forms();
    std::map<std::string, int> made;  // windows of one class are told apart by their order
    for (plat::Form* form : forms) {
        // One that an earlier showing freed is gone.
        if (std::find(owned.begin(), owned.end(), form) == owned.end()) continue;
        std::string window = testsupport::Window_Class_Name(*form);
        // The splash shows while the program starts, before the stored language is read, and
        // frees itself.
        if (window == "TVT9KAboutBox") continue;
        // The message boxes show the message of their moment, raised in the language then in force
        // (an earlier test's, here); their buttons belong to the entries of the thirteen sections.
        if (window == "TOKMess" || window == "TOKMess2" || window == "TYesNoDialog" || window == "TWarning")
            continue;
        if (const int n = made[window]++) window += "#" + std::to_string(n);
        // As a person sees it: shown, with what its showing writes.
        const bool wasVisible = form->Visible();
        if (form != Form1) form->ShowForm();
        testsupport::Pump(5);
        const std::vector<plat::Control*> controls = plat::Descendants(*form);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            plat::Control& c = *controls[i];
            const std::string where = window + " " + (c.Name().empty() ? "#" + std::to_string(i) : c.Name());
            Add_Control(shown, where, c);
        }
        if (!wasVisible) form->Hide();
    }
    Add_Menu(shown, "main menu", Form1->MainMenu1.Items());
    const std::vector<plat::PopupMenu*> popups = plat::PopupMenu::Every();
    for (std::size_t i = 0; i < popups.size(); ++i)
        Add_Menu(shown, "pop-up menu " + std::to_string(i), popups[i]->Items());
    return shown;
}

// The instrument models' names, as the model menu shows them: names in every language.
std::set<std::string> Model_Names() {
    std::set<std::string> names;
    plat::MenuItem& models = Form1->ChangeInstPopUp.Items();
    for (int i = 0; i < models.Count(); ++i) names.insert(models.Item(i).Caption());
    return names;
}

// A pattern of date and time fields ("YYMMDDHH", "HH:MM:DD") that names the parts of a file name.
bool Is_Date_Pattern(const std::string& text) {
    return text.find_first_not_of("YMDH_-: ") == std::string::npos;
}

// A text that names a model or a place on the disk, not a word of any language.
bool Is_Name(const std::string& text, const std::set<std::string>& models) {
    return models.count(text) || text.starts_with('/') || text.starts_with("QWV-") || Is_Date_Pattern(text) ||
           text.ends_with("()");  // a routine of the program, named where the link broke
}

// The words of a text that the language would write otherwise: runs of Latin letters ("&"
// marks apart) that are none of the kept names and no word the language writes the same way.
std::vector<std::string> Foreign_Words(const std::string& text, const std::set<std::string>& same,
                                       const std::set<std::string>& names = {}) {
    std::vector<std::string> words;
    std::string word;
    const auto end_word = [&] {
        if (word.size() >= 2 && !kNames.count(word) && !same.count(word) && !names.count(word))
            words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char u = static_cast<unsigned char>(text[i]);
        const std::size_t length = u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
        const std::string ch = text.substr(i, length);
        i += length;
        if (ch == "&") continue;
        // ASCII letters and the Latin letters of two bytes ("ü", "é"); not CJK or Hangul.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (length == 2 && u >= 0xC3 && u < 0xCA))
            word += ch;
        else
            end_word();
    }
    end_word();
    return words;
}

void Walk_In(const Language& language) {
    Form1->Lang_English.Execute();
    const Shown english = Shown_Texts();
    ASSERT_GT(english.size(), 3000u);
    testsupport::Install_Shipped_Translation(language.folder);
    (Form1->*language.action).Execute();
    ASSERT_EQ(Form1->LoadedLanguage, Form1->Language) << "the language was not loaded";
    const Shown now = Shown_Texts();
    const std::set<std::string> models = Model_Names();
    // The words of the models' names ("QWV-&LKOLVAR" gives "LKOLVAR"), where a caption names one.
    std::set<std::string> modelWords;
    for (const std::string& model : models)
        for (const std::string& w : Foreign_Words(model, {})) modelWords.insert(w);
    std::string left;
    int count = 0;
    for (const auto& [where, text] : now) {
        const auto before = english.find(where);
        if (before == english.end() || before->second != text || Is_Name(text, models)) continue;
        const std::vector<std::string> words = Foreign_Words(text, language.same, modelWords);
        if (words.empty()) continue;
        left += "\n  " + where + ": \"" + text + "\"";
        ++count;
    }
    EXPECT_EQ(count, 0) << count << " English texts left in " << language.folder << ":" << left;
}

class EnglishLeft : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        // The windows as a start makes them, whatever earlier tests showed in them.
        testsupport::FreshProgramWindows();
        Create_Every_Window();
    }
    void TearDown() override {
        Form1->Lang_English.Execute();
        plat::fs::RemoveTree(testsupport::ProgramDir() + "Translation");
    }
};

TEST_P(EnglishLeft, NoWindowShowsAnEnglishTextInTheLanguage) {
    Walk_In(GetParam());
}

// With a radiometer connected, the windows also show what the connection wrote into them: the
// status page's values, the receivers' names, the noise boxes, the status bars.
class EnglishLeftConnected : public EnglishLeft {
  protected:
    void SetUp() override {
        EnglishLeft::SetUp();
        linktest::ResetLink();
        radiometer_ = std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire);
        radiometer_->AttachPort(1, plat::SimCable::TwoWire);
        DefComPorts->AutoConn.SetChecked(false);
        Form1->AutoConnect = 1;
        RAD.Start_Establish_COMs();
        ASSERT_TRUE(linktest::WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        ASSERT_EQ(RAD.Connected, 1);
    }
    void TearDown() override {
        EnglishLeft::TearDown();
        EXPECT_TRUE(linktest::WaitForLinkThreads());
        linktest::ResetLink();
        radiometer_.reset();
    }
    std::unique_ptr<sim::RadiometerSim> radiometer_;
};

TEST_P(EnglishLeftConnected, NoWindowShowsAnEnglishTextInTheLanguage) {
    Walk_In(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, EnglishLeft, ::testing::ValuesIn(kLanguages), Language_Name);
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, EnglishLeftConnected, ::testing::ValuesIn(kLanguages),
                         Language_Name);

}  // namespace
