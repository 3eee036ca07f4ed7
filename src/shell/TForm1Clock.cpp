// The main window's one-second clock: the local time and date, the warning about file-access
// errors and a full disk, the batches of live samples that have waited long enough and the data
// waiting for a disk that refused it, the hourly clock step with the radiometer, the archiving
// check, the wake of the automatic measurement-definition processing and the quicklook images.
// Every periodic action is keyed to the local-time second, not to a count of ticks.
#include <cstdlib>

#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/charts/HiddenPageDrawing.h"
#include "measdef/TProcAutoMDF.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "products/common/BatchAge.h"
#include "shell/TForm1.h"
#include "shell/TWarning.h"
#include "tcp/EthernetCom.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"

namespace {

const char* const kClockContext = "Unit1 --> TForm1::LocTimeDateTimer";
constexpr int kQuicklookCodes = TQLDiagramList::Diagram_Count;
// Seconds between two attempts to write what waits for a disk that refused it.
constexpr int kWaitingRetrySeconds = 7;
constexpr const char* kDiskFullStart = "Disk full: ";

// A picture is written under this name first and takes its own name only when complete, so a
// reader never sees half a picture and a failed write leaves the last good one.
constexpr const char* kPartialPicture = ".PART";

}  // namespace

const char* TForm1::Quicklook_Name(int code) {
    return TQLDiagramList::Stem(code);
}

namespace {

// The sky maps' pictures and legends belong to their windows, which are made at their first use:
// a map's window is made for its own pictures only, when they are exported.
plat::Image* Sky_Map_Image(int code) {
    switch (code) {
        case 49:
            return IWV3D ? &IWV3D->IWV3DHidden : nullptr;
        case 50:
            return LWP3D ? &LWP3D->LWP3DHidden : nullptr;
        case 51:
            return IWV3D ? &IWV3D->HiddenLegend : nullptr;
        case 52:
            return LWP3D ? &LWP3D->HiddenLegend : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

plat::BitmapPtr TForm1::Quicklook_Picture(int code) {
    plat::Image* const images[kQuicklookCodes] = {BRTChannelHidden[0].get(),
                                                  &BRTRFHidden,
                                                  &TBWin1Hidden,
                                                  &TBWin2Hidden,
                                                  &TBWin3Hidden,
                                                  &BLBMonHidden,
                                                  &IRTMonHidden,
                                                  &IRTMonRFHidden,
                                                  &IWVMonHidden,
                                                  &LWPMonHidden,
                                                  &SENSMonHiddenA,
                                                  &SENSMonHiddenB,
                                                  &SENSMonHiddenC,
                                                  &IWVMonRFHidden,
                                                  &LWPMonRFHidden,
                                                  Profiles24Win.HumidityMode ? &RHHidden : &AHHidden,
                                                  &TPHidden,
                                                  &LPRHidden,
                                                  &HiddenHLegend,
                                                  &HiddenTLegend,
                                                  &HiddenLLegend,
                                                  &IWVHidden,
                                                  &LWPHidden,
                                                  &CBHHidden,
                                                  &IWVRFHidden,
                                                  &LWPRFHidden,
                                                  &CBHRFHidden,
                                                  &SENSHiddenA,
                                                  &SENSHiddenB,
                                                  &SENSHiddenC,
                                                  &TPBMonHidden,
                                                  &TPMonHidden,
                                                  &TPCompHidden,
                                                  &HPMonHidden,
                                                  &RHPMonHidden,
                                                  &LPRMonHidden,
                                                  &SkewHidden,
                                                  &SkewXHidden,
                                                  &SkewYHidden,
                                                  &STAHidden,
                                                  &STARFHidden,
                                                  &STAAngHidden,
                                                  ATNChannelHidden[0].get(),
                                                  &ATNRFHidden,
                                                  &TempsHidden,
                                                  &DigFlagsHidden,
                                                  &StabHidden,
                                                  &QualityHidden,
                                                  nullptr,  // the whole main window
                                                  nullptr,  // the sky maps' four: Sky_Map_Image
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  &IWV2DHidden,
                                                  &LWP2DHidden,
                                                  &IRT2DHidden,
                                                  &IWVHvHidden,
                                                  &LWPHvHidden,
                                                  &IRTHvHidden};
    if (code < 0 || code >= kQuicklookCodes) return nullptr;
    if (code == 48) {
        auto shot = std::make_shared<plat::Bitmap>();
        return plat::GrabToBitmap(*this, *shot) ? shot : nullptr;
    }
    plat::Image* const image = images[code] ? images[code] : Sky_Map_Image(code);
    hidden_pages::Picture_Wanted(image);
    return image ? image->Picture() : nullptr;
}

void TForm1::LocTimeDateTimer() {
    if (AccessErrorPending) {
        AccessErrorPending = 0;
        if (Warning) {
            Warning->OpenLogFileBut.Show();
            // A full disk is named; any other failure is left to the log.
            Warning->show_Warning(FileStore.Backlog.Notice().Active ? FileStore.Backlog.Disk_Full_Text()
                                                                    : TextTable[564]);
        }
    }
    const plat::DateTimeParts t = Local_Clock();
    // A caption change schedules the paint; the date is painted only when it changes.
    LocTime.SetCaption(Sprintf(FormatTexts[1].c_str(), t.Hour, t.Minute, t.Second));
    const std::string date = Sprintf(FormatTexts[2].c_str(), t.Day, t.Month, t.Year);
    if (LocDate.Caption() != date) LocDate.SetCaption(date);
    const std::int32_t now = DateTime_to_Sec2001(t.Year - 2000, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    live::Store_Aged_Batches();
    if (now % kWaitingRetrySeconds == 0) FileStore.Store_Waiting();
    Show_Disk_Full();

    if ((RAD.Connected || ETHCOM.TCP_Connected[0]) && now - LastClockSync > 3600) {
        if (RAD.Time_Sync_Time[0] != 0 && SyncToRadClock) {
            // The first step after start accepts a larger difference than the hourly ones.
            const std::int32_t tolerance = LastClockSync == 0 ? 300 : 30;
            if (std::abs(RAD.Radiometer_Time[0] - now) < tolerance) RAD.Post_Utility_Command(1, 0);
        }
        if (RAD.GPS_Status[0] == 0) RAD.Post_Utility_Command(5, 0);
        LastClockSync = now;
    }
    if (now % 300 == 150 && HiddenVT9K) HiddenVT9K->Start_Archiving();
    if (now % 10 == 0 && AutoMDFEnabled != 0 && ProcAutoMDF) ProcAutoMDF->hProcessMDF.Set();
    if (QuicklookEnabled && DefDatDir) {
        // The stored period, not the text the dialog shows: a stored index outside the list takes
        // the default period.
        const int minutes = TDefDatDir::Quicklook_Period_Minutes(QuicklookPeriod);
        if (now % (minutes * 60) == 0) Export_Quicklooks(t);
    }
}

void TForm1::Export_Quicklooks(const plat::DateTimeParts& t) {
    if (!QLDiagramList) return;
    const std::string time = QuicklookOverwrite ? std::string()
                                                : Sprintf("_%02d%02d%02d_%02d%02d%02d", t.Year - 2000,
                                                          t.Month, t.Day, t.Hour, t.Minute, t.Second);
    const std::string extension = QuicklookJPEG ? ".JPG" : ".BMP";
    for (int code = 0; code < kQuicklookCodes; ++code) {
        if (!QuicklookDiagrams.On[static_cast<std::size_t>(code)]) continue;
        const std::string file = QuicklooksDir + TQLDiagramList::Stem(code) + time + extension;
        const plat::BitmapPtr picture = Quicklook_Picture(code);
        // A diagram whose image has no picture (never laid out) has nothing to show.
        if (!picture || picture->Image().Empty()) continue;
        // The display threads copy into the images only in calls on this thread; the lock keeps
        // out any other writer, and a picture in use is left for the next period.
        plat::Canvas& canvas = picture->Canvas();
        if (!canvas.TryLock()) continue;
        const std::string partial = file + kPartialPicture;
        const bool written = QuicklookJPEG ? picture->SaveToJPEG(partial, 90) : picture->SaveToBMP(partial);
        canvas.Unlock();
        // A failed image goes into the access-error log, which the next tick reports.
        if (!written) {
            FileStore.log_access_error(plat::err::Unknown, file, FOP_WRITE, kClockContext);
            if (FileStore.safe_exists(kClockContext, partial)) FileStore.safe_delete(kClockContext, partial);
            continue;
        }
        if (!FileStore.safe_move(partial, file, kClockContext, 0))
            FileStore.safe_delete(kClockContext, partial);
    }
}

void TForm1::Show_Disk_Full() {
    const std::string panel = StatusBar1.PanelText(0);
    if (!FileStore.Backlog.Notice().Active) {
        // Space came back: the panel shows what it showed before, unless it was written meanwhile.
        if (!DiskFullPanel.empty() && panel == DiskFullPanel) StatusBar1.SetPanelText(0, PanelBeforeDiskFull);
        DiskFullPanel.clear();
        return;
    }
    const std::string text = FileStore.Backlog.Disk_Full_Text();
    if (panel != DiskFullPanel) PanelBeforeDiskFull = panel;
    DiskFullPanel = StatusBarPrefix[0] + text;
    StatusBar1.SetPanelText(0, DiskFullPanel);
    // A warning box that tells of the full disk follows the count.
    // (A box not made yet shows nothing.)
    if (TWarning* w = Warning.existing(); w && w->Visible() && w->WarnText.rfind(kDiskFullStart, 0) == 0)
        w->Set_Text(text);
}
