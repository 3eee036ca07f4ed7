// Every window of the program, opened at its design size, shows every text of its controls
// whole: no caption, label or list entry cut short by its box. Set ORLENTA_WINDOW_SHOTS to a
// folder to get a picture of each window there, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "live/charts/SampleTimeText.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/TextFit.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"

namespace {

TEST(EveryWindow, ShowsEveryTextOfItsControlsWhole) {
    testsupport::EnsureProgramWindows();
    const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS");
    std::vector<std::string> cut;
    std::size_t windows = 0;
    // The main window takes the screen's size: that of the screen the windows were found cut on.
    const int mainWidth = Form1->Width(), mainHeight = Form1->Height();
    Form1->Layout_Panels(1600, 1000);
    // The clock at the top right shows its time and date.
    Form1->Local_Clock = &testsupport::Wide_Clock;
    Form1->LocTimeDate.Fire();
    Form1->Local_Clock = &plat::Clock::LocalNow;
    ASSERT_NE(Form1->LocDate.Caption().find("28-12-2026"), std::string::npos);
    // The windows made at their first use as well; a copy: a window's showing may create or
    // free others.
    Create_Every_Window();
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    const auto& owned = plat::Application::Instance().Forms();
    for (plat::Form* form : forms) {
        // One that an earlier showing freed (the splash frees itself) is gone.
        if (std::find(owned.begin(), owned.end(), form) == owned.end()) continue;
        const std::string name = testsupport::Window_Class_Name(*form);
        const bool wasVisible = form->Visible();
        form->ShowForm();
        testsupport::Pump(20);
        ++windows;
        if (shots) form->Grab(std::string(shots) + "/" + name + ".png");
        for (const plat::CutText& c : plat::CutTexts(*form))
            cut.push_back(name + " / " + c.Control + " \"" + c.Text + "\": " + std::to_string(c.TextWidth) +
                          " x " + std::to_string(c.TextHeight) + " in " + std::to_string(c.RoomWidth) +
                          " x " + std::to_string(c.RoomHeight));
        if (!wasVisible) form->Hide();
    }
    Form1->Layout_Panels(mainWidth, mainHeight);
    EXPECT_GE(windows, 94u);  // the about box, once closed as the splash, is gone
    std::string list;
    for (const std::string& c : cut) list += "\n  " + c;
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts cut short:" << list;
}

// The tool bar's buttons show words for the user, with the action's hint as their tip, and all
// of them stand on the bar, in a readable size, whole and clear of their menus' arrows, above the
// line over the pages, on the small screen as on the large ones.
TEST(MainWindowToolBar, ShowsEveryButtonWithACaptionForTheUser) {
    // The main window as created, not as an earlier test laid it out for another model.
    testsupport::FreshProgramWindows();
    const int width = Form1->Width(), height = Form1->Height();
    Form1->ShowForm();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1600, 1000}, std::pair{1920, 1080}}) {
        Form1->Layout_Panels(w, h);
        testsupport::Pump(20);
        for (const plat::CutText& c : plat::CutTexts(*Form1))
            ADD_FAILURE() << w << " x " << h << ": " << c.Control << " \"" << c.Text << "\"";
        EXPECT_GE(Form1->ShortCuts.GetFont().PixelHeight(), 11) << w << " x " << h;
        EXPECT_LE(Form1->ShortCuts.Top() + Form1->ShortCuts.Height(), Form1->SepLine.Top())
            << w << " x " << h;
    }
    const plat::ToolButton* netCDF = nullptr;
    for (int b = 0; b < Form1->ShortCuts.ButtonCount(); ++b) {
        const plat::ToolButton& button = Form1->ShortCuts.Button(b);
        if (button.GetAction() == &Form1->ConvNetCDF) netCDF = &button;
        // No designer's name of an action on a button: a name such as "ConvNetCDF" or
        // "CutConnection", with a capital letter inside a word.
        ASSERT_NE(button.GetAction(), nullptr);
        const std::string name = button.GetAction()->Caption();
        bool designerName = name.find(' ') == std::string::npos;
        bool capitalInside = false;
        for (std::size_t i = 1; i < name.size(); ++i)
            capitalInside = capitalInside || (std::islower(static_cast<unsigned char>(name[i - 1])) &&
                                              std::isupper(static_cast<unsigned char>(name[i])));
        designerName = designerName && capitalInside;
        if (designerName) {
            EXPECT_NE(button.Caption(), name);
        }
    }
    ASSERT_NE(netCDF, nullptr);
    EXPECT_EQ(netCDF->Caption(), "netCDF");
    EXPECT_EQ(netCDF->Hint(), "Convert Binary to netCDF Format");
    Form1->Hide();
    Form1->Layout_Panels(width, height);
}

}  // namespace

namespace {

// The main window on the two screens it is used on most, every page in view in turn: no text of
// any control cut short by its box, and on the status page no group lying on another, with the
// slave's group beside the master's as a connected pair shows them on a wide window.
TEST(MainWindowReadable, ShowsEveryTextWholeAt1280x800And1920x1080) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    const int width = f.Width(), height = f.Height();
    plat::TabSheet* const shown = f.MainRegister.ActivePage();
    const bool slaveShown = f.SRadiometerStatus.Visible();
    const bool timingShown = f.AutoCalibTiming.Visible();
    const int slaveLeft = f.SRadiometerStatus.Left();
    // The calibration timing as a radiometer that calibrates by itself fills it, every column.
    f.AutoCalibTiming.Show();
    for (plat::Label* time : {&f.GCLastCalibration, &f.NCLastCalibration, &f.SCLastCalibration,
                              &f.GCNextCalibration, &f.NCNextCalibration, &f.SCNextCalibration})
        time->SetCaption("23:58:07, 28-12-2026");
    f.ShowForm();
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f.Layout_Panels(w, h);
        {
            // One radiometer: the calibration timing takes the top of the free right column.
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " status page, no slave");
            f.SRadiometerStatus.Hide();
            f.Place_Calibration_Timing();
            EXPECT_EQ(f.AutoCalibTiming.Top(), f.SRadiometerStatus.Top());
            layout::Expect_Apart({&f.MRadiometerStatus, &f.MetPanel, &f.HostConfig, &f.MessagePanel,
                                  &f.MDFList, &f.RetrievalList, &f.MDFs, &f.SKDAngles, &f.AutoCalibTiming});
        }
        f.SRadiometerStatus.SetLeft(818);
        f.SRadiometerStatus.Show();
        f.Place_Calibration_Timing();
        {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " status page");
            layout::Expect_Apart({&f.MRadiometerStatus, &f.SRadiometerStatus, &f.MetPanel, &f.HostConfig,
                                  &f.MessagePanel, &f.MDFList, &f.RetrievalList, &f.MDFs, &f.SKDAngles,
                                  &f.AutoCalibTiming});
            // The slave switches and the product list stand apart within the host configuration.
            layout::Expect_Apart({&f.MSBut, &f.SlaveHKD, &f.BitBtn1, &f.Products});
            layout::Expect_Within(f.AutoCalibTiming, f.StatusArea.Width() - 16, 20000);
        }
        // The sample-time panels as a measurement fills them, so that a panel too narrow for its
        // time counts as cut.
        for (plat::Control* time :
             std::initializer_list<plat::Control*>{&f.STA_Time, &f.CBHTime, &f.IWV_Time, &f.LWP_Time,
                                                   &f.BLBMonTime, &f.IRTMonTime, &f.SENS_Time, &f.LPRMonTime})
            time->SetCaption(Sample_Time_Text(0, 1));
        for (int p = 0; p < f.MainRegister.PageCount(); ++p) {
            f.MainRegister.SetActivePage(f.MainRegister.Page(p));
            testsupport::Pump(20);
            if (const char* shots = std::getenv("ORLENTA_WINDOW_SHOTS"))
                f.Grab(std::string(shots) + "/main-" + std::to_string(w) + "-p" + std::to_string(p) + ".png");
            for (const plat::CutText& c : plat::CutTexts(f))
                ADD_FAILURE() << w << "x" << h << " page " << p << ": " << c.Control << " \"" << c.Text
                              << "\" " << c.TextWidth << " in " << c.RoomWidth;
        }
    }
    f.MainRegister.SetActivePage(shown);
    f.SRadiometerStatus.SetLeft(slaveLeft);
    f.SRadiometerStatus.SetVisible(slaveShown);
    f.AutoCalibTiming.SetVisible(timingShown);
    f.Hide();
    f.Layout_Panels(width, height);
}

// The receivers' boxes and names of the measurement definition, of the master and of a
// connected slave, show every receiver's band name whole.
TEST(EveryWindow, TheReceiverBoxesShowEveryBandNameWhole) {
    testsupport::EnsureProgramWindows();
    TMeasDef& m = *MeasDef;
    plat::Control* const shown[] = {&m.MARec1ID, &m.F1MasterCb, &m.SLRec1ID, &m.F1SlaveCb,
                                    &m.MARec2ID, &m.F2MasterCb, &m.SLRec2ID, &m.F2SlaveCb};
    std::vector<std::string> captions;
    std::vector<bool> visible;
    for (plat::Control* c : shown) {
        captions.push_back(c->Caption());
        visible.push_back(c->Visible());
        c->Show();
    }
    m.ShowForm();
    testsupport::Pump(20);
    // The band names the model table gives its receivers.
    for (int entry : {242, 243, 244}) {
        const std::string& band = Form1->TextTable[entry];
        for (plat::Control* c : shown) c->SetCaption(band);
        testsupport::Pump(20);
        for (const plat::CutText& c : plat::CutTexts(m))
            ADD_FAILURE() << c.Control << " \"" << c.Text << "\": " << c.TextWidth << " in " << c.RoomWidth;
        // A name fits its label by growing: it must not run into the box beside it.
        SCOPED_TRACE(band);
        layout::Expect_Apart({&m.MARec1ID, &m.F1MasterCb, &m.SLRec1ID, &m.F1SlaveCb});
        layout::Expect_Apart({&m.MARec2ID, &m.F2MasterCb, &m.SLRec2ID, &m.F2SlaveCb});
    }
    m.Hide();
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        shown[i]->SetCaption(captions[i]);
        shown[i]->SetVisible(visible[i]);
    }
}

}  // namespace
