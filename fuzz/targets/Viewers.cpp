// The file viewers' loading: any bytes under the name of a data-file type, loaded into the viewer
// of that type through its own open dialog and Load button, so that the viewer reads the header,
// fills its info panels and draws its chart with its axes; the attenuation viewer's frequency
// pick then opens the series of the picked frequency, and a profile viewer's pick in the middle
// of its field the picked profile's window. A drawing that does not end is a finding
// (libFuzzer's -timeout).
// Input: one byte that picks the viewer, then the file.
// Seeds: files of every viewer's type grown by the program's own temporary-file writers.
#include <functional>
#include <string>
#include <vector>

#include "DataFileSamples.h"
#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/products/TDispCBH.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/products/TLWPDisp.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/sensors/THKDDisp.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/sensors/TSENSDisp.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TWVLDisp.h"

namespace {

using DT = DataFileType;

struct Viewer {
    DT Type;
    // Shows the viewer and loads the file through its dialog and Load button.
    std::function<void(const std::string&)> Load;
    std::function<void()> Close;
};

// A profile pick in the middle of the field: the picked profile's window draws it.
template <class Form>
void Pick_Profile(Form& f, plat::PaintBox Form::*field, void (Form::*press)(plat::MouseButton, int, int)) {
    f.CursorSelectExecute();
    (f.*press)(plat::MouseButton::Left, (f.*field).Width() / 2, (f.*field).Height() / 2);
}

// A profile viewer: loaded as the others, then a profile picked.
template <class Form>
Viewer Picked(Viewer v, Form* (*form)(), plat::PaintBox Form::*field,
              void (Form::*press)(plat::MouseButton, int, int)) {
    v.Load = [load = v.Load, form, field, press](const std::string& path) {
        load(path);
        Pick_Profile(*form(), field, press);
    };
    return v;
}

// A viewer form with its open dialog and Load button.
template <class Form>
Viewer Of(DT type, Form* (*form)(), plat::OpenDialog Form::*dialog, plat::Button Form::*load) {
    return {type,
            [form, dialog, load](const std::string& path) {
                Form& f = *form();
                f.ShowForm();
                (f.*dialog).Answer(path);
                (f.*load).Click();
            },
            [form] { form()->Close(); }};
}

const std::vector<Viewer>& Viewers() {
    static const std::vector<Viewer> viewers = {
        Of<TBRTDisp>(
            DT::BRT, [] { return BRTDisp.get(); }, &TBRTDisp::OpenWVLFile, &TBRTDisp::WVLLoadBut),
        Of<TWVLDisp>(
            DT::WVL, [] { return WVLDisp.get(); }, &TWVLDisp::OpenWVLFile, &TWVLDisp::WVLLoadBut),
        Of<TO2LDisp>(
            DT::OLC, [] { return O2LDisp.get(); }, &TO2LDisp::OpenWVLFile, &TO2LDisp::WVLLoadBut),
        Of<TBLBDisplay>(
            DT::BLB, [] { return BLBDisplay.get(); }, &TBLBDisplay::OpenWVLFile, &TBLBDisplay::WVLLoadBut),
        {DT::ATN,
         [](const std::string& path) {
             DLYDisp->ShowForm();
             DLYDisp->OpenATNFile.Answer(path);
             DLYDisp->ATNLoadBut.Click();
             // The series of a frequency inside the field.
             DLYDisp->Button1.Click();
             DLYDisp->PBWVLMouseDown(plat::MouseButton::Left, 300, 100);
             DLYDisp->PBWVLMouseDown(plat::MouseButton::Right, 300, 100);
         },
         [] { DLYDisp->Close(); }},
        Of<TIRTDisp>(
            DT::IRT, [] { return IRTDisp.get(); }, &TIRTDisp::OpenIRTFile, &TIRTDisp::IRTLoadBut),
        Of<TDispCBH>(
            DT::CBH, [] { return DispCBH.get(); }, &TDispCBH::OpenIRTFile, &TDispCBH::IRTLoadBut),
        Of<TIWVDisp>(
            DT::IWV, [] { return IWVDisp.get(); }, &TIWVDisp::OpenFile, &TIWVDisp::LoadBut),
        Of<TLWPDisp>(
            DT::LWP, [] { return LWPDisp.get(); }, &TLWPDisp::OpenFile, &TLWPDisp::LoadBut),
        Of<THKDDisp>(
            DT::HKD, [] { return HKDDisp.get(); }, &THKDDisp::OpenHKDFile, &THKDDisp::HKDLoadBut),
        Of<TSENSDisp>(
            DT::MET, [] { return SENSDisp.get(); }, &TSENSDisp::OpenSENSFile, &TSENSDisp::SENSLoadBut),
        Picked<THPCDisp>(
            Of<THPCDisp>(
                DT::HPC, [] { return HPCDisp.get(); }, &THPCDisp::OpenHPCFile, &THPCDisp::HumLoadBut),
            [] { return HPCDisp.get(); }, &THPCDisp::PBHum, &THPCDisp::PBHumMouseDown),
        Picked<Time_Height_Viewer>(
            Of<TTempProf>(
                DT::TPC, [] { return TempProf.get(); }, &TTempProf::OpenTPCFile, &TTempProf::TempLoadBut),
            [] { return static_cast<Time_Height_Viewer*>(TempProf.get()); }, &Time_Height_Viewer::PBTemp1,
            &Time_Height_Viewer::PBTemp1MouseDown),
        Picked<Time_Height_Viewer>(
            Of<TTempProfB>(
                DT::TPB, [] { return TempProfB.get(); }, &TTempProfB::OpenTPCFile, &TTempProfB::TempLoadBut),
            [] { return static_cast<Time_Height_Viewer*>(TempProfB.get()); }, &Time_Height_Viewer::PBTemp1,
            &Time_Height_Viewer::PBTemp1MouseDown),
        Picked<Time_Height_Viewer>(
            Of<TLWProf>(
                DT::LPR, [] { return LWProf.get(); }, &TLWProf::OpenTPCFile, &TLWProf::TempLoadBut),
            [] { return static_cast<Time_Height_Viewer*>(LWProf.get()); }, &Time_Height_Viewer::PBTemp1,
            &Time_Height_Viewer::PBTemp1MouseDown),
        Of<TBTDisp>(
            DT::STA, [] { return BTDisp.get(); }, &TBTDisp::OpenBTFile, &TBTDisp::BTLoadBut),
    };
    return viewers;
}

std::string Path_Of(DT type) {
    return fuzz::Program_Dir() + "FUZZ." + Data_File_Kind(type).Name;
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const Viewer& v = Viewers()[data[0] % Viewers().size()];
    const std::string path = Path_Of(v.Type);
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    v.Load(path);
    plat::Application::Instance().ProcessMessages();
    v.Close();
    plat::fs::DeleteFile(path);
}

// ---- Seeds: three samples of every viewer's type, through the live objects' writers.

void Write_Seeds() {
    fuzz::Write_Data_File_Samples([](DT type, const std::string& bytes) {
        for (std::size_t i = 0; i < Viewers().size(); ++i)
            if (Viewers()[i].Type == type)
                fuzz::Seed(std::string("viewer-") + Data_File_Kind(type).Name, static_cast<char>(i) + bytes);
    });
}

}  // namespace

const fuzz::Registration Registered{{"viewers", fuzz::Windows::Always, Write_Seeds, Run}};
