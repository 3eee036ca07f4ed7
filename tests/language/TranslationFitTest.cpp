// Translations are written to fit: in every shipped language each window, opened at its design
// size, and the main window at 1280 x 800 and 1920 x 1080 with each page in view, show every text
// of their controls whole, clear of the controls beside them. Set ORLENTA_WINDOW_SHOTS to a folder to get a
// picture of each window per language there, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "language/ShippedTranslation.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/TextFit.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

struct Language {
    const char* folder;
    plat::Action TForm1::*action;
};

const Language kLanguages[] = {{"German", &TForm1::Lang_German},   {"Chinese", &TForm1::Lang_Chinese},
                               {"French", &TForm1::Lang_French},   {"Spanish", &TForm1::Lang_Spanish},
                               {"Italian", &TForm1::Lang_Italian}, {"Korean", &TForm1::Lang_Korean}};

std::string Language_Name(const ::testing::TestParamInfo<Language>& info) {
    return info.param.folder;
}

class TranslationFit : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        Form1->Lang_English.Execute();
        plat::fs::RemoveTree(testsupport::ProgramDir() + "Translation");
    }
};

struct Cut {
    std::string where;  // window, or main window size and page, and the kind of control
    std::string text;
};

// Every text cut short on every window and on the main window's pages; pictures of them into
// folder when it is not empty.
std::vector<Cut> Cut_Texts(const std::string& folder, plat::Fit_Rules rules = {}) {
    const bool shots = !folder.empty();
    std::vector<Cut> cut;
    const auto add = [&cut](const std::string& where, const plat::CutText& c) {
        cut.push_back({where + " / " + c.Control, "\"" + c.Text + "\": " + std::to_string(c.TextWidth) +
                                                      " in " + std::to_string(c.RoomWidth)});
    };

    Create_Every_Window();
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    const auto& owned = plat::Application::Instance().Forms();
    for (plat::Form* form : forms) {
        if (form == Form1 || std::find(owned.begin(), owned.end(), form) == owned.end()) continue;
        const std::string name = testsupport::Window_Class_Name(*form);
        const bool wasVisible = form->Visible();
        form->ShowForm();
        testsupport::Pump(20);
        if (shots) form->Grab(folder + name + ".png");
        for (const plat::CutText& c : plat::CutTexts(*form, rules)) add(name, c);
        if (!wasVisible) form->Hide();
    }

    TForm1& f = *Form1;
    // The clock at the top right shows a time and date of wide digits in the language's formats.
    f.Local_Clock = &testsupport::Wide_Clock;
    f.LocTimeDate.Fire();
    f.Local_Clock = &plat::Clock::LocalNow;
    const int width = f.Width(), height = f.Height();
    plat::TabSheet* const shown = f.MainRegister.ActivePage();
    // The calibration timing, shown only for a radiometer that calibrates by itself, with its heads
    // and row captions in view.
    const bool timingShown = f.AutoCalibTiming.Visible();
    f.AutoCalibTiming.Show();
    f.ShowForm();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f.Layout_Panels(w, h);
        f.Place_Calibration_Timing();
        for (int p = 0; p < f.MainRegister.PageCount(); ++p) {
            f.MainRegister.SetActivePage(f.MainRegister.Page(p));
            testsupport::Pump(20);
            const std::string where =
                "main " + std::to_string(w) + "x" + std::to_string(h) + " page " + std::to_string(p);
            if (shots) f.Grab(folder + "main-" + std::to_string(w) + "-p" + std::to_string(p) + ".png");
            for (const plat::CutText& c : plat::CutTexts(f, rules)) add(where, c);
        }
    }
    f.MainRegister.SetActivePage(shown);
    f.AutoCalibTiming.SetVisible(timingShown);
    f.Hide();
    f.Layout_Panels(width, height);
    return cut;
}

TEST_P(TranslationFit, EveryTranslatedTextFitsItsControl) {
    // A control that cuts its built-in English text already is the layout's fault, not the
    // translation's: those places are counted first.
    std::map<std::string, int> english;
    for (const Cut& c : Cut_Texts("")) ++english[c.where];
    const Language& language = GetParam();
    testsupport::Install_Shipped_Translation(language.folder);
    (Form1->*language.action).Execute();
    ASSERT_EQ(Form1->LoadedLanguage, Form1->Language) << "the language was not loaded";
    ASSERT_NE(Form1->Language, 0);
    const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS");
    const std::string folder = shots ? std::string(shots) + "/" + language.folder + "/" : "";
    if (shots) plat::fs::ForceDirectories(folder);
    std::string list;
    int count = 0;
    for (const Cut& c : Cut_Texts(folder)) {
        if (english[c.where]-- > 0) continue;
        list += "\n  " + c.where + " " + c.text;
        ++count;
    }
    EXPECT_EQ(count, 0) << count << " texts cut short in " << language.folder << ":" << list;
}

// The captions beside read-out boxes and lamps (the housekeeping sample's values, the sky maps'
// pointer read-outs, the profile panels' rain lamps) end before the box's face, where its value
// stands once it shows one.
class ReadOutFit : public TranslationFit {};

TEST_P(ReadOutFit, CaptionsEndBeforeTheReadOutBoxesBesideThem) {
    const plat::Fit_Rules readOuts{.ReadOutBoxes = true};
    std::map<std::string, int> english;
    for (const Cut& c : Cut_Texts("", readOuts)) ++english[c.where];
    const Language& language = GetParam();
    testsupport::Install_Shipped_Translation(language.folder);
    (Form1->*language.action).Execute();
    ASSERT_EQ(Form1->LoadedLanguage, Form1->Language) << "the language was not loaded";
    std::string list;
    for (const Cut& c : Cut_Texts("", readOuts))
        if (english[c.where]-- <= 0) list += "\n  " + c.where + " " + c.text;
    EXPECT_EQ(list, "") << "captions running into read-out boxes in " << language.folder << ":";
}

// Once a radiometer's identity is known, the measurement definition names each receiver by its
// model's band name in the language shown, beside the receiver's sky-tip box and on the box: the
// master's and a connected slave's, for every model.
class BandNameFit : public TranslationFit {
  protected:
    void TearDown() override {
        // Back in English first: the model's configuration then writes its words in English.
        TranslationFit::TearDown();
        RAD.Slave_Connected = 0;
        RAD.Radiometer_Type = {3, 0};
        RAD.Receiver_Mask = {3, 0};
        Form1->Configure_For_Instrument(1);
        Form1->Choose_Instrument_Model(3);
        MeasDef->Hide();
    }
};

TEST_P(BandNameFit, EveryModelsBandNamesShowWholeOnceARadiometerConnects) {
    const Language& language = GetParam();
    testsupport::Install_Shipped_Translation(language.folder);
    (Form1->*language.action).Execute();
    ASSERT_EQ(Form1->LoadedLanguage, Form1->Language) << "the language was not loaded";
    TMeasDef& m = *MeasDef;
    m.ShowForm();
    std::string list;
    for (int model = 1; model <= 19; ++model) {
        RAD.Slave_Connected = 1;
        RAD.Radiometer_Type = {model, model};
        RAD.Receiver_Mask = {3, 3};
        Form1->Configure_For_Instrument(1);
        Form1->Configure_For_Instrument(0);
        testsupport::Pump(20);
        for (const plat::CutText& c : plat::CutTexts(m))
            list += "\n  model " + std::to_string(model) + " " + c.Control + " \"" + c.Text +
                    "\": " + std::to_string(c.TextWidth) + " in " + std::to_string(c.RoomWidth);
    }
    EXPECT_EQ(list, "") << "band names cut short in " << language.folder << ":";
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslationFit, ::testing::ValuesIn(kLanguages), Language_Name);
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, ReadOutFit, ::testing::ValuesIn(kLanguages), Language_Name);
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, BandNameFit, ::testing::ValuesIn(kLanguages), Language_Name);

}  // namespace
