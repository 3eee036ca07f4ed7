// The fields of "VT9K.CFG" in file order, each with its kind and its owner's member. The order,
// kinds and widths are the file's layout: a change here changes the file.
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/TAutoViewer.h"
#include "filemgmt/TContFileGeneration.h"
#include "filemgmt/TQLDiagramList.h"
#include "filemgmt/TRS.h"
#include "files/Configuration.h"
#include "files/Files.h"
#include "level2/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/ATNWindow.h"
#include "live/BLBWindow.h"
#include "live/BRTWindow.h"
#include "live/HKDWindow.h"
#include "live/HPCWindow.h"
#include "live/IRTWindow.h"
#include "live/IWVWindow.h"
#include "live/LWPWindow.h"
#include "live/METWindows.h"
#include "live/TPBWindow.h"
#include "live/TPCWindow.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "shell/TForm1.h"
#include "tcp/EthernetCom.h"
#include "viewers/Map2D.h"
#include "viewers/TBRTDisp.h"
#include "viewers/TBTDisp.h"
#include "viewers/TDLYDisp.h"
#include "viewers/TDispHovIRT.h"
#include "viewers/TDispHovIWV.h"
#include "viewers/TDispHovLWP.h"
#include "viewers/THKDetails.h"
#include "viewers/THPCDisp.h"
#include "viewers/TIWV3D.h"
#include "viewers/TLWP3D.h"
#include "viewers/TLWProf.h"
#include "viewers/TO2LDisp.h"
#include "viewers/TSkewT.h"
#include "viewers/TTempProf.h"
#include "viewers/TTempProfB.h"
#include "viewers/TWVLDisp.h"

namespace {

// Member of a window (nullptr while the window does not exist), of a global object, or of the
// file store the table is walked for.
#define FORM(owner, member) \
    [](Files&) -> void* { return owner ? static_cast<void*>(&owner->member) : nullptr; }
#define GLOBAL(expr) [](Files&) -> void* { return static_cast<void*>(&(expr)); }
#define STORE(member) [](Files& s) -> void* { return static_cast<void*>(&s.member); }

using Target = void* (*)(Files&);

Config_Field Field(int no, const char* name, Config_Kind kind, Target target, int count = 1) {
    return Config_Field{no, name, kind, count, target};
}
Config_Field I32(int no, const char* name, Target target, int count = 1) {
    return Field(no, name, Config_Kind::Int32, target, count);
}
Config_Field F32(int no, const char* name, Target target, int count = 1) {
    return Field(no, name, Config_Kind::Float32, target, count);
}
Config_Field Text(int no, const char* name, Target target, int count = 1) {
    return Field(no, name, Config_Kind::Text, target, count);
}
Config_Field Edit(int no, const char* name, Target target) {
    return Field(no, name, Config_Kind::EditInteger, target);
}
Config_Field Filter(int no, const char* name, Target target) {
    return Field(no, name, Config_Kind::Filter, target);
}
Config_Field List(int no, const char* name, Target target, const char* format, const char* suffix = "",
                  Contour_Default def = Contour_Default::None) {
    Config_Field f = Field(no, name, Config_Kind::FloatList, target);
    f.Format = format;
    f.Suffix = suffix;
    f.Default = def;
    return f;
}
Config_Field After(Config_Field f, void (*after)()) {
    f.AfterLoad = after;
    return f;
}

void Colour_Range_Panels(plat::Panel& p1, plat::Panel& p2, plat::Panel& p3,
                         const std::array<std::int32_t, 3>& on) {
    plat::Panel* panels[3] = {&p1, &p2, &p3};
    for (int i = 0; i < 3; ++i) panels[i]->SetColor(on[i] != 0 ? plat::colors::Green : plat::colors::Gray);
}

template <class Viewer>
void Colour_Viewer_Ranges(Viewer* v) {
    if (v) Colour_Range_Panels(v->ObstRang1_ON_OFF, v->ObstRang2_ON_OFF, v->ObstRang3_ON_OFF, v->ObstRangeOn);
}

void Colour_Main_Ranges() {
    if (Form1)
        Colour_Range_Panels(Form1->ObstRang1Max_ON_OFF, Form1->ObstRang2Max_ON_OFF,
                            Form1->ObstRang3Max_ON_OFF, Map2DWin.ObstRangeOn);
    Map2DWin.restore_obstacle_ranges();
}

// The TCP client works with the active copies.
void Activate_Ports() {
    ETHCOM.ActivePort = ETHCOM.Radiometer_Port;
}
void Activate_Addresses() {
    ETHCOM.ActiveIP = ETHCOM.Radiometer_IP;
}

// The three Hovmoeller file viewers store the same seven fields.
#define HOVMOELLER(first, owner, colour)                                    \
    Edit(first, #owner " ObstRang1Min", FORM(owner, ObstRang1Min)),         \
        Edit(first + 1, #owner " ObstRang1Max", FORM(owner, ObstRang1Max)), \
        Edit(first + 2, #owner " ObstRang2Min", FORM(owner, ObstRang2Min)), \
        Edit(first + 3, #owner " ObstRang2Max", FORM(owner, ObstRang2Max)), \
        Edit(first + 4, #owner " ObstRang3Min", FORM(owner, ObstRang3Min)), \
        Edit(first + 5, #owner " ObstRang3Max", FORM(owner, ObstRang3Max)), \
        After(I32(first + 6, #owner " ObstRangeOn", FORM(owner, ObstRangeOn[0]), 3), colour)

std::vector<Config_Field> Build_Fields() {
    using K = Config_Kind;
    return {
        // ---- Formats, archiving, netCDF attributes, quicklooks, window size
        Field(1, "file code", K::FileCode, nullptr),
        I32(2, "Form1 GenASCII", FORM(Form1, GenASCII)),
        I32(3, "Form1 AutoConnect", FORM(Form1, AutoConnect)),
        I32(4, "Form1 ArchiveEnabled", FORM(Form1, ArchiveEnabled)),
        I32(5, "Form1 ArchiveDaily", FORM(Form1, ArchiveDaily)),
        Text(6, "FileStore NetCDFTexts", STORE(NetCDFTexts[0]), 10),
        I32(8, "Form1 GenNetCDF", FORM(Form1, GenNetCDF)),
        I32(9, "Form1 SyncToRadClock", FORM(Form1, SyncToRadClock)),
        I32(10, "Form1 DualTry", FORM(Form1, DualTry)),
        I32(11, "Form1 SuppressBinary", FORM(Form1, SuppressBinary)),
        I32(12, "Form1 GenBUFR", FORM(Form1, GenBUFR)),
        I32(13, "Form1 AutoConcatEnabled", FORM(Form1, AutoConcatEnabled)),
        I32(14, "Form1 ConcatDeleteHours", FORM(Form1, ConcatDeleteHours)),
        I32(15, "Form1 QuicklookEnabled", FORM(Form1, QuicklookEnabled)),
        I32(16, "Form1 QuicklookPeriod", FORM(Form1, QuicklookPeriod)),
        I32(17, "Form1 QuicklookOverwrite", FORM(Form1, QuicklookOverwrite)),
        I32(18, "Form1 QuicklookJPEG", FORM(Form1, QuicklookJPEG)),
        I32(19, "Form1 ThermoDiagramType", FORM(Form1, ThermoDiagramType)),
        I32(20, "Form1 MainWidth", FORM(Form1, MainWidth)),
        I32(21, "Form1 MainHeight", FORM(Form1, MainHeight)),
        I32(22, "Form1 MainSizeMode", FORM(Form1, MainSizeMode)),
        I32(23, "Form1 ArchiveDelay", FORM(Form1, ArchiveDelay)),
        // ---- Live Hovmoeller obstacle ranges and the 24-hour contour lists of the main window
        Edit(24, "Form1 ObstRang1Min_Hv", FORM(Form1, ObstRang1Min_Hv)),
        Edit(25, "Form1 ObstRang1Max_Hv", FORM(Form1, ObstRang1Max_Hv)),
        Edit(26, "Form1 ObstRang2Min_Hv", FORM(Form1, ObstRang2Min_Hv)),
        Edit(27, "Form1 ObstRang2Max_Hv", FORM(Form1, ObstRang2Max_Hv)),
        Edit(28, "Form1 ObstRang3Min_Hv", FORM(Form1, ObstRang3Min_Hv)),
        Edit(29, "Form1 ObstRang3Max_Hv", FORM(Form1, ObstRang3Max_Hv)),
        List(30, "Form1 AHContours", FORM(Form1, AHContours), " %4.1f g/m^3"),
        List(32, "Form1 LPRContours", FORM(Form1, LPRContours), " %5.2f g/m^3"),
        List(34, "Form1 TPContours", FORM(Form1, TPContours), " %5.1f K"),
        // ---- Directories and the sky maps' files
        Text(36, "Form1 DataDir", FORM(Form1, DataDir)),
        Text(38, "Form1 CSDir", FORM(Form1, CSDir)),
        Text(40, "AutoViewer SourceDir", FORM(AutoViewer, SourceDir)),
        Text(42, "AutoViewer TargetDir", FORM(AutoViewer, TargetDir)),
        Text(44, "Form1 QuicklooksDir", FORM(Form1, QuicklooksDir)),
        Text(46, "Form1 MDFDir", FORM(Form1, MDFDir)),
        Text(48, "Form1 ObstaclesDir", FORM(Form1, ObstaclesDir)),
        Text(50, "Form1 RSDir", FORM(Form1, RSDir)),
        Text(52, "Form1 CurrentDataDir", FORM(Form1, CurrentDataDir)),
        Text(54, "IWV3D RetrievalFile", FORM(IWV3D, RetrievalFile)),
        Text(56, "IWV3D ObstacleFile", FORM(IWV3D, ObstacleFile)),
        Text(58, "LWP3D RetrievalFile", FORM(LWP3D, RetrievalFile)),
        Text(60, "LWP3D ObstacleFile", FORM(LWP3D, ObstacleFile)),
        // ---- Serial link and azimuth drive
        I32(62, "RAD Radiometer_Type[0]", GLOBAL(RAD.Radiometer_Type[0])),
        I32(63, "RAD Radiometer_Type[1]", GLOBAL(RAD.Radiometer_Type[1])),
        I32(64, "RAD ComPortNumber[0]", GLOBAL(RAD.ComPortNumber[0])),
        I32(65, "RAD BaudRate[0]", GLOBAL(RAD.BaudRate[0])),
        I32(66, "RAD Temperature_Unit", GLOBAL(RAD.Temperature_Unit)),
        Text(67, "RAD Location_Name", GLOBAL(RAD.Location_Name)),
        I32(69, "RAD AzimuthDriveEnabled", GLOBAL(RAD.AzimuthDriveEnabled)),
        I32(70, "RAD AzimuthPortNumber", GLOBAL(RAD.AzimuthPortNumber)),
        I32(71, "RAD SlaveEnabled", GLOBAL(RAD.SlaveEnabled)),
        I32(72, "RAD BaudRate[1]", GLOBAL(RAD.BaudRate[1])),
        I32(73, "RAD ComPortNumber[1]", GLOBAL(RAD.ComPortNumber[1])),
        I32(74, "RAD AzimuthBaudRate", GLOBAL(RAD.AzimuthBaudRate)),
        I32(75, "RAD LineModeSetting", GLOBAL(RAD.LineModeSetting[0]), 2),
        F32(76, "RAD Station_Latitude[0]", GLOBAL(RAD.Station_Latitude[0])),
        F32(77, "RAD Station_Longitude[0]", GLOBAL(RAD.Station_Longitude[0])),
        // ---- Diagnostics channel-voltage chart
        I32(78, "Diag ChartSpan", FORM(Diag, ChartSpan)),
        I32(79, "Diag ValueSpan", FORM(Diag, ValueSpan)),
        I32(80, "Diag ValueStart", FORM(Diag, ValueStart)),
        I32(81, "Diag SpanIndex", FORM(Diag, SpanIndex)),
        I32(82, "Diag IntTimeIndex", FORM(Diag, IntTimeIndex)),
        I32(83, "Diag ChannelSource", FORM(Diag, ChannelSource[0]), 4),

        // ---- Humidity chart viewer
        List(84, "HPCDisp AngCB", FORM(HPCDisp, AngCB), " %5.1f g/m^3", "",
             Contour_Default::AbsoluteHumidity),
        List(86, "HPCDisp RHPCConts", FORM(HPCDisp, RHPCConts), " %5.1f ", "%"),
        I32(88, "HPCDisp AutoColorScale", FORM(HPCDisp, AutoColorScale)),
        F32(89, "HPCDisp AHColorMin", FORM(HPCDisp, AHColorMin)),
        F32(90, "HPCDisp AHColorMax", FORM(HPCDisp, AHColorMax)),
        Filter(91, "HPCDisp AHFilter", FORM(HPCDisp, AHFilter)),
        Filter(98, "HPCDisp RHFilter", FORM(HPCDisp, RHFilter)),
        F32(105, "HPCDisp RHColorMin", FORM(HPCDisp, RHColorMin)),
        F32(106, "HPCDisp RHColorMax", FORM(HPCDisp, RHColorMax)),
        // ---- Temperature chart viewer, with the live temperature unit
        List(107, "TempProf AngCB", FORM(TempProf, AngCB), " %5.1f K", "", Contour_Default::Temperature),
        I32(109, "TempProf AutoColorScale", FORM(TempProf, AutoColorScale)),
        F32(110, "TempProf ColorMin", FORM(TempProf, ColorMin)),
        F32(111, "TempProf ColorMax", FORM(TempProf, ColorMax)),
        Filter(112, "TempProf Filter", FORM(TempProf, Filter)),
        I32(119, "ContFileGeneration ShiftSamples[7]", FORM(ContFileGeneration, ShiftSamples[7])),
        I32(120, "TPCWin TempUnit", GLOBAL(TPCWin.TempUnit)),
        // ---- Boundary-layer temperature chart viewer
        List(121, "TempProfB AngCB", FORM(TempProfB, AngCB), " %5.1f K", "",
             Contour_Default::BoundaryLayerTemperature),
        I32(123, "TempProfB AutoColorScale", FORM(TempProfB, AutoColorScale)),
        F32(124, "TempProfB ColorMin", FORM(TempProfB, ColorMin)),
        F32(125, "TempProfB ColorMax", FORM(TempProfB, ColorMax)),
        Filter(126, "TempProfB Filter", FORM(TempProfB, Filter)),
        I32(133, "TPBWin TempUnit", GLOBAL(TPBWin.TempUnit)),
        // ---- Liquid-water chart viewer
        List(134, "LWProf AngCB", FORM(LWProf, AngCB), "%5.3f g/m^3", "", Contour_Default::LiquidWater),
        I32(136, "LWProf AutoColorScale", FORM(LWProf, AutoColorScale)),
        F32(137, "LWProf ColorMin", FORM(LWProf, ColorMin)),
        F32(138, "LWProf ColorMax", FORM(LWProf, ColorMax)),
        Filter(139, "LWProf Filter", FORM(LWProf, Filter)),
        // ---- Spectral-line, stability and brightness-temperature viewers
        List(146, "WVLDisp AngCB", FORM(WVLDisp, AngCB), " %5.1f K"),
        I32(148, "WVLDisp AutoColorScale", FORM(WVLDisp, AutoColorScale)),
        F32(149, "WVLDisp ColorMin", FORM(WVLDisp, ColorScaleMin)),
        F32(150, "WVLDisp ColorMax", FORM(WVLDisp, ColorScaleMax)),
        Filter(151, "WVLDisp Filter", FORM(WVLDisp, Filter)),
        List(158, "O2LDisp AngCB", FORM(O2LDisp, AngCB), " %5.1f K"),
        Filter(160, "O2LDisp Filter", FORM(O2LDisp, Filter)),
        Filter(167, "BTDisp Filter", FORM(BTDisp, Filter)),
        Filter(174, "BRTDisp Filter", FORM(BRTDisp, Filter)),
        I32(181, "BRTWin CSInterval", GLOBAL(BRTWin.CSInterval)),
        I32(182, "BRTWin CSEnabled", GLOBAL(BRTWin.CSEnabled)),
        I32(183, "BRTWin SpecFreqMin", GLOBAL(BRTWin.SpecFreqMin[0]), 4),
        I32(184, "BRTWin SpecFreqMax", GLOBAL(BRTWin.SpecFreqMax[0]), 4),
        // ---- Attenuation viewer (limits first, flag last)
        F32(185, "DLYDisp UserColorMin", FORM(DLYDisp, UserColorMin)),
        F32(186, "DLYDisp UserColorMax", FORM(DLYDisp, UserColorMax)),
        I32(187, "DLYDisp AutoColorAxis", FORM(DLYDisp, AutoColorAxis)),
        // ---- Hovmoeller file viewers
        HOVMOELLER(188, DispHovIWV, [] { Colour_Viewer_Ranges(DispHovIWV); }),
        HOVMOELLER(195, DispHovLWP, [] { Colour_Viewer_Ranges(DispHovLWP); }),
        HOVMOELLER(202, DispHovIRT, [] { Colour_Viewer_Ranges(DispHovIRT); }),

        // ---- Current-sample files: the dialog's settings
        I32(209, "ContFileGeneration CSEnabled", FORM(ContFileGeneration, CSEnabled)),
        I32(210, "ContFileGeneration ShiftSamples[0]", FORM(ContFileGeneration, ShiftSamples[0])),
        I32(211, "ContFileGeneration ShiftSamples[1]", FORM(ContFileGeneration, ShiftSamples[1])),
        I32(212, "ContFileGeneration ShiftSamples[2]", FORM(ContFileGeneration, ShiftSamples[2])),
        I32(213, "ContFileGeneration ShiftSamples[4]", FORM(ContFileGeneration, ShiftSamples[4])),
        I32(214, "ContFileGeneration ShiftSamples[5]", FORM(ContFileGeneration, ShiftSamples[5])),
        I32(215, "ContFileGeneration ShiftSamples[6]", FORM(ContFileGeneration, ShiftSamples[6])),
        I32(216, "ContFileGeneration ShiftSamples[9]", FORM(ContFileGeneration, ShiftSamples[9])),
        I32(217, "ContFileGeneration ShiftSamples[10]", FORM(ContFileGeneration, ShiftSamples[10])),
        I32(218, "ContFileGeneration ShiftSamples[11]", FORM(ContFileGeneration, ShiftSamples[11])),
        Field(219, "reserved", K::Reserved, nullptr),
        I32(220, "ContFileGeneration GenASCII", FORM(ContFileGeneration, GenASCII)),
        I32(221, "ContFileGeneration MaxAltitude", FORM(ContFileGeneration, MaxAltitude)),
        I32(222, "ContFileGeneration SplineLowLimit", FORM(ContFileGeneration, SplineLowLimit)),
        I32(223, "ContFileGeneration StationAltitude", FORM(ContFileGeneration, StationAltitude)),
        I32(224, "ContFileGeneration AppendRH", FORM(ContFileGeneration, AppendRH)),
        I32(225, "ContFileGeneration OneSamplePerFile", FORM(ContFileGeneration, OneSamplePerFile)),
        I32(226, "ContFileGeneration FileOverwrite", FORM(ContFileGeneration, FileOverwrite)),
        I32(227, "ContFileGeneration ShiftSamples[3]", FORM(ContFileGeneration, ShiftSamples[3])),
        I32(228, "ContFileGeneration ShiftSamples[8]", FORM(ContFileGeneration, ShiftSamples[8])),
        I32(229, "ContFileGeneration GenNetCDF", FORM(ContFileGeneration, GenNetCDF)),
        I32(230, "ContFileGeneration GenBUFR", FORM(ContFileGeneration, GenBUFR)),
        // ---- Current-sample files: interval and on flag of the live objects
        I32(231, "LWPWin CSInterval", GLOBAL(LWPWin.CSInterval)),
        I32(232, "IWVWin CSInterval", GLOBAL(IWVWin.CSInterval)),
        I32(233, "ATNWin CSInterval", GLOBAL(ATNWin.CSInterval)),
        I32(234, "HKDWin CSInterval", GLOBAL(HKDWin.CSInterval)),
        I32(235, "HPCWin CSInterval", GLOBAL(HPCWin.CSInterval)),
        I32(236, "TPCWin CSInterval", GLOBAL(TPCWin.CSInterval)),
        I32(237, "TPBWin CSInterval", GLOBAL(TPBWin.CSInterval)),
        I32(238, "BLBWin CSInterval", GLOBAL(BLBWin.CSInterval)),
        I32(239, "METWin CSInterval", GLOBAL(METWin.CSInterval)),
        I32(240, "IRTWin CSInterval", GLOBAL(IRTWin.CSInterval)),
        I32(241, "LWPWin CSEnabled", GLOBAL(LWPWin.CSEnabled)),
        I32(242, "IWVWin CSEnabled", GLOBAL(IWVWin.CSEnabled)),
        I32(243, "ATNWin CSEnabled", GLOBAL(ATNWin.CSEnabled)),
        I32(244, "HKDWin CSEnabled", GLOBAL(HKDWin.CSEnabled)),
        I32(245, "HPCWin CSEnabled", GLOBAL(HPCWin.CSEnabled)),
        I32(246, "TPCWin CSEnabled", GLOBAL(TPCWin.CSEnabled)),
        I32(247, "TPBWin CSEnabled", GLOBAL(TPBWin.CSEnabled)),
        I32(248, "BLBWin CSEnabled", GLOBAL(BLBWin.CSEnabled)),
        I32(249, "METWin CSEnabled", GLOBAL(METWin.CSEnabled)),
        I32(250, "IRTWin CSEnabled", GLOBAL(IRTWin.CSEnabled)),
        Text(251, "ContFileGeneration StationName", FORM(ContFileGeneration, StationName)),
        // ---- Replay viewer and sky maps
        I32(253, "AutoViewer Speed", FORM(AutoViewer, Speed)),
        I32(254, "AutoViewer ProductOn", FORM(AutoViewer, ProductOn[0]), 12),
        Field(255, "IWV3D ObstaclesLoaded", K::FlagWord, FORM(IWV3D, ObstaclesLoaded)),
        F32(256, "IWV3D MapGrid", FORM(IWV3D, MapGrid[0]), 6),
        I32(257, "IWV3D AutoColorScale", FORM(IWV3D, AutoColorScale)),
        Field(258, "LWP3D ObstaclesLoaded", K::FlagWord, FORM(LWP3D, ObstaclesLoaded)),
        F32(259, "LWP3D MapGrid", FORM(LWP3D, MapGrid[0]), 6),
        I32(260, "LWP3D AutoColorScale", FORM(LWP3D, AutoColorScale)),
        // ---- Dialogs and windows
        Field(261, "SendMDB AutoGo", K::CheckNonZero, FORM(SendMDB, AutoGo)),
        Field(262, "SendMDB AutoSend", K::CheckNonZero, FORM(SendMDB, AutoSend)),
        I32(263, "RS CurrentEntryIndex", FORM(RS, CurrentEntryIndex)),
        I32(264, "HKDetails HKD_Mask", FORM(HKDetails, HKD_Mask)),
        I32(265, "AbsCal AbsCal_Quadrant", FORM(AbsCal, AbsCal_Quadrant)),
        I32(266, "IWVWin ViewerWetDelay", GLOBAL(IWVWin.ViewerWetDelay)),
        I32(267, "SkewT Diagram_Type", FORM(SkewT, Diagram_Type)),
        Field(268, "reserved", K::Reserved, nullptr),
        I32(269, "QLDiagramList DiagramOn", FORM(QLDiagramList, DiagramOn[0]), 60),
        After(I32(270, "Map2DWin ObstRangeOn", GLOBAL(Map2DWin.ObstRangeOn[0]), 3), Colour_Main_Ranges),
        Field(271, "MeasDef NoDayCal", K::CheckOne, FORM(MeasDef, NoDayCal)),
        I32(272, "MeasDef RetrievalSelection", FORM(MeasDef, RetrievalSelection[0]), 10),
        Text(273, "Form1 CalibrationDir", FORM(Form1, CalibrationDir)),
        I32(275, "ContFileGeneration ConcatArchived", FORM(ContFileGeneration, ConcatArchived)),
        List(276, "Form1 RHContours", FORM(Form1, RHContours), " %-.0f", "%"),
        I32(278, "ContFileGeneration AltitudeASL", FORM(ContFileGeneration, AltitudeASL)),
        I32(279, "ContFileGeneration ArchiveCSFiles", FORM(ContFileGeneration, ArchiveCSFiles)),
        I32(280, "Form1 Language", FORM(Form1, Language)),
        Field(281, "Level2Proc[0] LWPOffsetOn", K::ByteFlag, FORM(RAD.Level2Proc[0], LWPOffsetOn)),
        Text(282, "Form1 AutoMDFDir", FORM(Form1, AutoMDFDir)),
        Field(284, "Form1 AutoMDFEnabled", K::ByteFlag, FORM(Form1, AutoMDFEnabled)),
        // ---- TCP link, cable check, boundary-layer diagram, current-sample file names
        Field(285, "ETHCOM TCP_Selected", K::Bytes, GLOBAL(ETHCOM.TCP_Selected[0]), 2),
        After(Field(286, "ETHCOM Radiometer_Port", K::Int16, GLOBAL(ETHCOM.Radiometer_Port[0]), 2),
              Activate_Ports),
        After(I32(287, "ETHCOM Radiometer_IP", GLOBAL(ETHCOM.Radiometer_IP[0]), 2), Activate_Addresses),
        I32(288, "ETHCOM Radiometer_Gateway", GLOBAL(ETHCOM.Radiometer_Gateway[0]), 2),
        I32(289, "ETHCOM Host_IP", GLOBAL(ETHCOM.Host_IP[0]), 2),
        I32(290, "ETHCOM User_Code", GLOBAL(ETHCOM.User_Code)),
        Field(291, "RAD SkipCableCheck", K::Bytes, GLOBAL(RAD.SkipCableCheck[0]), 2),
        I32(292, "Form1 TPBMaxHeight", FORM(Form1, TPBMaxHeight)),
        Field(293, "FileStore MetSwissFormat", K::Bytes, STORE(MetSwissFormat)),
    };
}

#undef HOVMOELLER

// The fields' members have the widths their kinds store.
static_assert(sizeof(RAD.Radiometer_Type[0]) == 4 && sizeof(ETHCOM.Radiometer_IP[0]) == 4);
static_assert(sizeof(ETHCOM.Radiometer_Port[0]) == 2 && sizeof(ETHCOM.TCP_Selected[0]) == 1);
static_assert(sizeof(RAD.SkipCableCheck[0]) == 1 && sizeof(TForm1::AutoMDFEnabled) == 1);
static_assert(sizeof(TLevel2Process::LWPOffsetOn) == 1 && sizeof(TIWV3D::ObstaclesLoaded) == 1);

}  // namespace

const std::vector<Config_Field>& Configuration_Fields() {
    static const std::vector<Config_Field> fields = Build_Fields();
    return fields;
}

void Set_Configuration_Defaults(Files& store) {
    static const char* const netCDF[8] = {" Observatory Site",
                                          " QWV-KOLVAR",
                                          " R-0001",
                                          " 200",
                                          " 85\xC2\xB0"
                                          "43'55'' West",
                                          " 43\xC2\xB0"
                                          "22'42'' North",
                                          " CF-1.0",
                                          " "};
    for (int i = 0; i < 8; ++i) store.NetCDFTexts[i] = netCDF[i];

    auto set = [](Filter_Settings* f, std::int32_t enabled, std::int32_t rain, std::int32_t averaging,
                  std::int32_t spikes, std::int32_t samples, std::int32_t spikeLength, float threshold) {
        if (f) *f = Filter_Settings{enabled, rain, averaging, spikes, samples, spikeLength, threshold};
    };
    set(HPCDisp ? &HPCDisp->AHFilter : nullptr, 1, 1, 1, 1, 30, 5, 1.5f);
    set(HPCDisp ? &HPCDisp->RHFilter : nullptr, 1, 1, 1, 1, 30, 5, 15.0f);
    set(TempProf ? &TempProf->Filter : nullptr, 1, 0, 1, 1, 30, 5, 3.0f);
    set(TempProfB ? &TempProfB->Filter : nullptr, 1, 0, 1, 1, 30, 5, 3.0f);
    set(LWProf ? &LWProf->Filter : nullptr, 1, 0, 1, 0, 3, 5, 0.005f);
    set(WVLDisp ? &WVLDisp->Filter : nullptr, 1, 1, 1, 0, 10, 5, 2.0f);
    set(O2LDisp ? &O2LDisp->Filter : nullptr, 1, 0, 1, 0, 10, 5, 2.0f);
    set(BTDisp ? &BTDisp->Filter : nullptr, 1, 1, 1, 1, 30, 5, 3.0f);
    set(BRTDisp ? &BRTDisp->Filter : nullptr, 1, 0, 1, 0, 10, 5, 2.0f);
}
