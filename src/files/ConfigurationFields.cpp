// The fields of "VT9K.CFG" in file order, each with its kind, and the slots the windows and
// objects that keep them bind their storage to. The order, kinds and widths are the file's
// layout: a change here changes the file.
#include <algorithm>
#include <stdexcept>

#include "base/Notices.h"
#include "base/TextTable.h"
#include "files/Configuration.h"
#include "files/Files.h"

namespace {

using Id = Config_Id;
using K = Config_Kind;

// Builds the entry that the other helpers start from. Members not named here, such as
// Store_Member, keep their default values, so a plain field has no store member and depends on a
// binding for its storage. The designators have to stay in the order in which Config_Field
// declares its members, or this does not compile.
constexpr Config_Field Field(int no, Id id, const char* name, Config_Kind kind, int count = 1) {
    return Config_Field{.Id = id, .Number = no, .Name = name, .Kind = kind, .Count = count};
}
// Four-byte integers. The storage may be signed or unsigned, because the binding helper
// Storage_Type_Of maps both std::int32_t and std::uint32_t to the one type Int32.
constexpr Config_Field I32(int no, Id id, const char* name, int count = 1) {
    return Field(no, id, name, K::Int32, count);
}
// The count is the number of values the bound storage must hold at least: a map grid declared with
// 6 needs six floats in a row.
constexpr Config_Field F32(int no, Id id, const char* name, int count = 1) {
    return Field(no, id, name, K::Float32, count);
}
// One entry can stand for several strings: a count of 10 needs storage whose first element is
// followed by nine more std::string objects.
constexpr Config_Field Text(int no, Id id, const char* name, int count = 1) {
    return Field(no, id, name, K::Text, count);
}
// The storage of such a field is the edit control itself (plat::Edit), not an integer variable, so
// the kind has to stay apart from Int32 although the setting is a number. It takes no count and so
// covers a single control.
constexpr Config_Field Edit(int no, Id id, const char* name) {
    return Field(no, id, name, K::EditInteger);
}
// The default settings travel with the layout entry and are put in place by
// Set_Configuration_Defaults. Callers give them as a braced list matched by position, so
// reordering the members of Filter_Settings would silently change the meaning of every such list
// below.
constexpr Config_Field Filter(int no, Id id, const char* name, Filter_Settings before) {
    Config_Field f = Field(no, id, name, K::Filter);
    f.Filter_Default = before;
    return f;
}
// A contour list is kept in a combo box, and the entry also carries how its numbers are written as
// text. The percent sign of the humidity lists is passed as a suffix, since in a printf format a
// lone % would begin a conversion. Lists that name no Contour_Default get None. The entry stores
// the pointers only, so both texts must outlive it, as string literals do.
constexpr Config_Field List(int no, Id id, const char* name, const char* format, const char* suffix = "",
                            Contour_Default def = Contour_Default::None) {
    Config_Field f = Field(no, id, name, K::FloatList);
    f.Format = format;
    f.Suffix = suffix;
    f.Default = def;
    return f;
}

// A member of the file store the table is walked for (its first element for an array).
template <auto Member>
void* Files_Member(Files& store) {
    // The type of store.*Member is a reference, and the Values specialisation for std::array
    // matches only the plain array type, so the reference is removed first. An array then yields
    // the address of its first element and any other member its own address.
    return config_detail::Values<std::remove_reference_t<decltype(store.*Member)>>::First(store.*Member);
}
// Turns an entry into one whose storage is found in the file store passed to each call. Such a
// field needs no binding: Configuration_Storage asks Store_Member before it looks at the slots,
// and Bind_Configuration_Fields refuses a binding for it.
constexpr Config_Field Store(Config_Field f, Config_Storage member) {
    f.Store_Member = member;
    return f;
}

// The numbers are not consecutive: a Text or List entry takes two, a Filter entry seven and any
// other entry one, whatever its count. So the filter at 91 is followed by 98, and the ten texts at
// 6 by 8. Settings of one owner may lie far apart, as ShiftSamples[7] at 119 and the others from
// 210 on, and must not be regrouped. The table is built at compile time, so a global object's
// constructor can already look up fields in it.
constexpr Config_Field Layout[] = {
    // ---- Formats, archiving, netCDF attributes, quicklooks, window size
    Field(1, Id::FileCode, "file code", K::FileCode),
    I32(2, Id::Form1_GenASCII, "Form1 GenASCII"),
    I32(3, Id::Form1_AutoConnect, "Form1 AutoConnect"),
    I32(4, Id::Form1_ArchiveEnabled, "Form1 ArchiveEnabled"),
    I32(5, Id::Form1_ArchiveDaily, "Form1 ArchiveDaily"),
    Store(Text(6, Id::FileStore_NetCDFTexts, "FileStore NetCDFTexts", 10), Files_Member<&Files::NetCDFTexts>),
    I32(8, Id::Form1_GenNetCDF, "Form1 GenNetCDF"),
    I32(9, Id::Form1_SyncToRadClock, "Form1 SyncToRadClock"),
    I32(10, Id::Form1_DualTry, "Form1 DualTry"),
    I32(11, Id::Form1_SuppressBinary, "Form1 SuppressBinary"),
    I32(12, Id::Form1_GenBUFR, "Form1 GenBUFR"),
    I32(13, Id::Form1_AutoConcatEnabled, "Form1 AutoConcatEnabled"),
    I32(14, Id::Form1_ConcatDeleteHours, "Form1 ConcatDeleteHours"),
    I32(15, Id::Form1_QuicklookEnabled, "Form1 QuicklookEnabled"),
    I32(16, Id::Form1_QuicklookPeriod, "Form1 QuicklookPeriod"),
    I32(17, Id::Form1_QuicklookOverwrite, "Form1 QuicklookOverwrite"),
    I32(18, Id::Form1_QuicklookJPEG, "Form1 QuicklookJPEG"),
    I32(19, Id::Form1_ThermoDiagramType, "Form1 ThermoDiagramType"),
    I32(20, Id::Form1_MainWidth, "Form1 MainWidth"),
    I32(21, Id::Form1_MainHeight, "Form1 MainHeight"),
    I32(22, Id::Form1_MainSizeMode, "Form1 MainSizeMode"),
    I32(23, Id::Form1_ArchiveDelay, "Form1 ArchiveDelay"),
    // ---- Live Hovmoeller obstacle ranges and the 24-hour contour lists of the main window
    Edit(24, Id::Form1_ObstRang1Min_Hv, "Form1 ObstRang1Min_Hv"),
    Edit(25, Id::Form1_ObstRang1Max_Hv, "Form1 ObstRang1Max_Hv"),
    Edit(26, Id::Form1_ObstRang2Min_Hv, "Form1 ObstRang2Min_Hv"),
    Edit(27, Id::Form1_ObstRang2Max_Hv, "Form1 ObstRang2Max_Hv"),
    Edit(28, Id::Form1_ObstRang3Min_Hv, "Form1 ObstRang3Min_Hv"),
    Edit(29, Id::Form1_ObstRang3Max_Hv, "Form1 ObstRang3Max_Hv"),
    List(30, Id::Form1_AHContours, "Form1 AHContours", " %4.1f g/m^3"),
    List(32, Id::Form1_LPRContours, "Form1 LPRContours", " %5.2f g/m^3"),
    List(34, Id::Form1_TPContours, "Form1 TPContours", " %5.1f K"),
    // ---- Directories and the sky maps' files
    Text(36, Id::Form1_DataDir, "Form1 DataDir"),
    Text(38, Id::Form1_CSDir, "Form1 CSDir"),
    Text(40, Id::AutoViewer_SourceDir, "AutoViewer SourceDir"),
    Text(42, Id::AutoViewer_TargetDir, "AutoViewer TargetDir"),
    Text(44, Id::Form1_QuicklooksDir, "Form1 QuicklooksDir"),
    Text(46, Id::Form1_MDFDir, "Form1 MDFDir"),
    Text(48, Id::Form1_ObstaclesDir, "Form1 ObstaclesDir"),
    Text(50, Id::Form1_RSDir, "Form1 RSDir"),
    Text(52, Id::Form1_CurrentDataDir, "Form1 CurrentDataDir"),
    Text(54, Id::IWV3D_RetrievalFile, "IWV3D RetrievalFile"),
    Text(56, Id::IWV3D_ObstacleFile, "IWV3D ObstacleFile"),
    Text(58, Id::LWP3D_RetrievalFile, "LWP3D RetrievalFile"),
    Text(60, Id::LWP3D_ObstacleFile, "LWP3D ObstacleFile"),
    // ---- Serial link and azimuth drive
    I32(62, Id::RAD_Radiometer_Type0, "RAD Radiometer_Type[0]"),
    I32(63, Id::RAD_Radiometer_Type1, "RAD Radiometer_Type[1]"),
    I32(64, Id::RAD_ComPortNumber0, "RAD ComPortNumber[0]"),
    I32(65, Id::RAD_BaudRate0, "RAD BaudRate[0]"),
    I32(66, Id::RAD_Temperature_Unit, "RAD Temperature_Unit"),
    Text(67, Id::RAD_Location_Name, "RAD Location_Name"),
    I32(69, Id::RAD_AzimuthDriveEnabled, "RAD AzimuthDriveEnabled"),
    I32(70, Id::RAD_AzimuthPortNumber, "RAD AzimuthPortNumber"),
    I32(71, Id::RAD_SlaveEnabled, "RAD SlaveEnabled"),
    I32(72, Id::RAD_BaudRate1, "RAD BaudRate[1]"),
    I32(73, Id::RAD_ComPortNumber1, "RAD ComPortNumber[1]"),
    I32(74, Id::RAD_AzimuthBaudRate, "RAD AzimuthBaudRate"),
    I32(75, Id::RAD_LineModeSetting, "RAD LineModeSetting", 2),
    F32(76, Id::RAD_Station_Latitude0, "RAD Station_Latitude[0]"),
    F32(77, Id::RAD_Station_Longitude0, "RAD Station_Longitude[0]"),
    // ---- Diagnostics channel-voltage chart
    I32(78, Id::Diag_ChartSpan, "Diag ChartSpan"),
    I32(79, Id::Diag_ValueSpan, "Diag ValueSpan"),
    I32(80, Id::Diag_ValueStart, "Diag ValueStart"),
    I32(81, Id::Diag_SpanIndex, "Diag SpanIndex"),
    I32(82, Id::Diag_IntTimeIndex, "Diag IntTimeIndex"),
    I32(83, Id::Diag_ChannelSource, "Diag ChannelSource", 4),
    // ---- Humidity chart viewer
    List(84, Id::HPCDisp_AngCB, "HPCDisp AngCB", " %5.1f g/m^3", "", Contour_Default::AbsoluteHumidity),
    List(86, Id::HPCDisp_RHPCConts, "HPCDisp RHPCConts", " %5.1f ", "%"),
    I32(88, Id::HPCDisp_AutoColorScale, "HPCDisp AutoColorScale"),
    F32(89, Id::HPCDisp_AHColorMin, "HPCDisp AHColorMin"),
    F32(90, Id::HPCDisp_AHColorMax, "HPCDisp AHColorMax"),
    Filter(91, Id::HPCDisp_AHFilter, "HPCDisp AHFilter", {1, 1, 1, 1, 30, 5, 1.5f}),
    Filter(98, Id::HPCDisp_RHFilter, "HPCDisp RHFilter", {1, 1, 1, 1, 30, 5, 15.0f}),
    F32(105, Id::HPCDisp_RHColorMin, "HPCDisp RHColorMin"),
    F32(106, Id::HPCDisp_RHColorMax, "HPCDisp RHColorMax"),
    // ---- Temperature chart viewer, with the live temperature unit
    List(107, Id::TempProf_AngCB, "TempProf AngCB", " %5.1f K", "", Contour_Default::Temperature),
    I32(109, Id::TempProf_AutoColorScale, "TempProf AutoColorScale"),
    F32(110, Id::TempProf_ColorMin, "TempProf ColorMin"),
    F32(111, Id::TempProf_ColorMax, "TempProf ColorMax"),
    Filter(112, Id::TempProf_Filter, "TempProf Filter", {1, 0, 1, 1, 30, 5, 3.0f}),
    I32(119, Id::ContFileGeneration_ShiftSamples7, "ContFileGeneration ShiftSamples[7]"),
    I32(120, Id::TPCWin_TempUnit, "TPCWin TempUnit"),
    // ---- Boundary-layer temperature chart viewer
    List(121, Id::TempProfB_AngCB, "TempProfB AngCB", " %5.1f K", "",
         Contour_Default::BoundaryLayerTemperature),
    I32(123, Id::TempProfB_AutoColorScale, "TempProfB AutoColorScale"),
    F32(124, Id::TempProfB_ColorMin, "TempProfB ColorMin"),
    F32(125, Id::TempProfB_ColorMax, "TempProfB ColorMax"),
    Filter(126, Id::TempProfB_Filter, "TempProfB Filter", {1, 0, 1, 1, 30, 5, 3.0f}),
    I32(133, Id::TPBWin_TempUnit, "TPBWin TempUnit"),
    // ---- Liquid-water chart viewer
    List(134, Id::LWProf_AngCB, "LWProf AngCB", "%5.3f g/m^3", "", Contour_Default::LiquidWater),
    I32(136, Id::LWProf_AutoColorScale, "LWProf AutoColorScale"),
    F32(137, Id::LWProf_ColorMin, "LWProf ColorMin"),
    F32(138, Id::LWProf_ColorMax, "LWProf ColorMax"),
    Filter(139, Id::LWProf_Filter, "LWProf Filter", {1, 0, 1, 0, 3, 5, 0.005f}),
    // ---- Spectral-line, stability and brightness-temperature viewers
    List(146, Id::WVLDisp_AngCB, "WVLDisp AngCB", " %5.1f K"),
    I32(148, Id::WVLDisp_AutoColorScale, "WVLDisp AutoColorScale"),
    F32(149, Id::WVLDisp_ColorMin, "WVLDisp ColorMin"),
    F32(150, Id::WVLDisp_ColorMax, "WVLDisp ColorMax"),
    Filter(151, Id::WVLDisp_Filter, "WVLDisp Filter", {1, 1, 1, 0, 10, 5, 2.0f}),
    List(158, Id::O2LDisp_AngCB, "O2LDisp AngCB", " %5.1f K"),
    Filter(160, Id::O2LDisp_Filter, "O2LDisp Filter", {1, 0, 1, 0, 10, 5, 2.0f}),
    Filter(167, Id::BTDisp_Filter, "BTDisp Filter", {1, 1, 1, 1, 30, 5, 3.0f}),
    Filter(174, Id::BRTDisp_Filter, "BRTDisp Filter", {1, 0, 1, 0, 10, 5, 2.0f}),
    I32(181, Id::BRTWin_CSInterval, "BRTWin CSInterval"),
    I32(182, Id::BRTWin_CSEnabled, "BRTWin CSEnabled"),
    I32(183, Id::BRTWin_SpecFreqMin, "BRTWin SpecFreqMin", 4),
    I32(184, Id::BRTWin_SpecFreqMax, "BRTWin SpecFreqMax", 4),
    // ---- Attenuation viewer (limits first, flag last)
    F32(185, Id::DLYDisp_UserColorMin, "DLYDisp UserColorMin"),
    F32(186, Id::DLYDisp_UserColorMax, "DLYDisp UserColorMax"),
    I32(187, Id::DLYDisp_AutoColorAxis, "DLYDisp AutoColorAxis"),
    // ---- Hovmoeller file viewers
    Edit(188, Id::DispHovIWV_ObstRang1Min, "DispHovIWV ObstRang1Min"),
    Edit(189, Id::DispHovIWV_ObstRang1Max, "DispHovIWV ObstRang1Max"),
    Edit(190, Id::DispHovIWV_ObstRang2Min, "DispHovIWV ObstRang2Min"),
    Edit(191, Id::DispHovIWV_ObstRang2Max, "DispHovIWV ObstRang2Max"),
    Edit(192, Id::DispHovIWV_ObstRang3Min, "DispHovIWV ObstRang3Min"),
    Edit(193, Id::DispHovIWV_ObstRang3Max, "DispHovIWV ObstRang3Max"),
    I32(194, Id::DispHovIWV_ObstRangeOn, "DispHovIWV ObstRangeOn", 3),
    Edit(195, Id::DispHovLWP_ObstRang1Min, "DispHovLWP ObstRang1Min"),
    Edit(196, Id::DispHovLWP_ObstRang1Max, "DispHovLWP ObstRang1Max"),
    Edit(197, Id::DispHovLWP_ObstRang2Min, "DispHovLWP ObstRang2Min"),
    Edit(198, Id::DispHovLWP_ObstRang2Max, "DispHovLWP ObstRang2Max"),
    Edit(199, Id::DispHovLWP_ObstRang3Min, "DispHovLWP ObstRang3Min"),
    Edit(200, Id::DispHovLWP_ObstRang3Max, "DispHovLWP ObstRang3Max"),
    I32(201, Id::DispHovLWP_ObstRangeOn, "DispHovLWP ObstRangeOn", 3),
    Edit(202, Id::DispHovIRT_ObstRang1Min, "DispHovIRT ObstRang1Min"),
    Edit(203, Id::DispHovIRT_ObstRang1Max, "DispHovIRT ObstRang1Max"),
    Edit(204, Id::DispHovIRT_ObstRang2Min, "DispHovIRT ObstRang2Min"),
    Edit(205, Id::DispHovIRT_ObstRang2Max, "DispHovIRT ObstRang2Max"),
    Edit(206, Id::DispHovIRT_ObstRang3Min, "DispHovIRT ObstRang3Min"),
    Edit(207, Id::DispHovIRT_ObstRang3Max, "DispHovIRT ObstRang3Max"),
    I32(208, Id::DispHovIRT_ObstRangeOn, "DispHovIRT ObstRangeOn", 3),
    // ---- Current-sample files: the dialog's settings
    I32(209, Id::ContFileGeneration_CSEnabled, "ContFileGeneration CSEnabled"),
    I32(210, Id::ContFileGeneration_ShiftSamples0, "ContFileGeneration ShiftSamples[0]"),
    I32(211, Id::ContFileGeneration_ShiftSamples1, "ContFileGeneration ShiftSamples[1]"),
    I32(212, Id::ContFileGeneration_ShiftSamples2, "ContFileGeneration ShiftSamples[2]"),
    I32(213, Id::ContFileGeneration_ShiftSamples4, "ContFileGeneration ShiftSamples[4]"),
    I32(214, Id::ContFileGeneration_ShiftSamples5, "ContFileGeneration ShiftSamples[5]"),
    I32(215, Id::ContFileGeneration_ShiftSamples6, "ContFileGeneration ShiftSamples[6]"),
    I32(216, Id::ContFileGeneration_ShiftSamples9, "ContFileGeneration ShiftSamples[9]"),
    I32(217, Id::ContFileGeneration_ShiftSamples10, "ContFileGeneration ShiftSamples[10]"),
    I32(218, Id::ContFileGeneration_ShiftSamples11, "ContFileGeneration ShiftSamples[11]"),
    Field(219, Id::Reserved219, "reserved", K::Reserved),
    I32(220, Id::ContFileGeneration_GenASCII, "ContFileGeneration GenASCII"),
    I32(221, Id::ContFileGeneration_MaxAltitude, "ContFileGeneration MaxAltitude"),
    I32(222, Id::ContFileGeneration_SplineLowLimit, "ContFileGeneration SplineLowLimit"),
    I32(223, Id::ContFileGeneration_StationAltitude, "ContFileGeneration StationAltitude"),
    I32(224, Id::ContFileGeneration_AppendRH, "ContFileGeneration AppendRH"),
    I32(225, Id::ContFileGeneration_OneSamplePerFile, "ContFileGeneration OneSamplePerFile"),
    I32(226, Id::ContFileGeneration_FileOverwrite, "ContFileGeneration FileOverwrite"),
    I32(227, Id::ContFileGeneration_ShiftSamples3, "ContFileGeneration ShiftSamples[3]"),
    I32(228, Id::ContFileGeneration_ShiftSamples8, "ContFileGeneration ShiftSamples[8]"),
    I32(229, Id::ContFileGeneration_GenNetCDF, "ContFileGeneration GenNetCDF"),
    I32(230, Id::ContFileGeneration_GenBUFR, "ContFileGeneration GenBUFR"),
    // ---- Current-sample files: interval and on flag of the live objects
    I32(231, Id::LWPWin_CSInterval, "LWPWin CSInterval"),
    I32(232, Id::IWVWin_CSInterval, "IWVWin CSInterval"),
    I32(233, Id::ATNWin_CSInterval, "ATNWin CSInterval"),
    I32(234, Id::HKDWin_CSInterval, "HKDWin CSInterval"),
    I32(235, Id::HPCWin_CSInterval, "HPCWin CSInterval"),
    I32(236, Id::TPCWin_CSInterval, "TPCWin CSInterval"),
    I32(237, Id::TPBWin_CSInterval, "TPBWin CSInterval"),
    I32(238, Id::BLBWin_CSInterval, "BLBWin CSInterval"),
    I32(239, Id::METWin_CSInterval, "METWin CSInterval"),
    I32(240, Id::IRTWin_CSInterval, "IRTWin CSInterval"),
    I32(241, Id::LWPWin_CSEnabled, "LWPWin CSEnabled"),
    I32(242, Id::IWVWin_CSEnabled, "IWVWin CSEnabled"),
    I32(243, Id::ATNWin_CSEnabled, "ATNWin CSEnabled"),
    I32(244, Id::HKDWin_CSEnabled, "HKDWin CSEnabled"),
    I32(245, Id::HPCWin_CSEnabled, "HPCWin CSEnabled"),
    I32(246, Id::TPCWin_CSEnabled, "TPCWin CSEnabled"),
    I32(247, Id::TPBWin_CSEnabled, "TPBWin CSEnabled"),
    I32(248, Id::BLBWin_CSEnabled, "BLBWin CSEnabled"),
    I32(249, Id::METWin_CSEnabled, "METWin CSEnabled"),
    I32(250, Id::IRTWin_CSEnabled, "IRTWin CSEnabled"),
    Text(251, Id::ContFileGeneration_StationName, "ContFileGeneration StationName"),
    // ---- Replay viewer and sky maps
    I32(253, Id::AutoViewer_Speed, "AutoViewer Speed"),
    I32(254, Id::AutoViewer_ProductOn, "AutoViewer ProductOn", 12),
    Field(255, Id::IWV3D_ObstaclesLoaded, "IWV3D ObstaclesLoaded", K::FlagWord),
    F32(256, Id::IWV3D_MapGrid, "IWV3D MapGrid", 6),
    I32(257, Id::IWV3D_AutoColorScale, "IWV3D AutoColorScale"),
    Field(258, Id::LWP3D_ObstaclesLoaded, "LWP3D ObstaclesLoaded", K::FlagWord),
    F32(259, Id::LWP3D_MapGrid, "LWP3D MapGrid", 6),
    I32(260, Id::LWP3D_AutoColorScale, "LWP3D AutoColorScale"),
    // ---- Dialogs and windows
    Field(261, Id::SendMDB_AutoGo, "SendMDB AutoGo", K::CheckNonZero),
    Field(262, Id::SendMDB_AutoSend, "SendMDB AutoSend", K::CheckNonZero),
    I32(263, Id::RS_CurrentEntryIndex, "RS CurrentEntryIndex"),
    I32(264, Id::HKDetails_HKD_Mask, "HKDetails HKD_Mask"),
    I32(265, Id::AbsCal_AbsCal_Quadrant, "AbsCal AbsCal_Quadrant"),
    I32(266, Id::IWVWin_ViewerWetDelay, "IWVWin ViewerWetDelay"),
    I32(267, Id::SkewT_Diagram_Type, "SkewT Diagram_Type"),
    Field(268, Id::Reserved268, "reserved", K::Reserved),
    I32(269, Id::QLDiagramList_DiagramOn, "QLDiagramList DiagramOn", 60),
    I32(270, Id::Map2DWin_ObstRangeOn, "Map2DWin ObstRangeOn", 3),
    Field(271, Id::MeasDef_NoDayCal, "MeasDef NoDayCal", K::CheckOne),
    I32(272, Id::MeasDef_RetrievalSelection, "MeasDef RetrievalSelection", 10),
    Text(273, Id::Form1_CalibrationDir, "Form1 CalibrationDir"),
    I32(275, Id::ContFileGeneration_ConcatArchived, "ContFileGeneration ConcatArchived"),
    List(276, Id::Form1_RHContours, "Form1 RHContours", " %-.0f", "%"),
    I32(278, Id::ContFileGeneration_AltitudeASL, "ContFileGeneration AltitudeASL"),
    I32(279, Id::ContFileGeneration_ArchiveCSFiles, "ContFileGeneration ArchiveCSFiles"),
    I32(280, Id::Form1_Language, "Form1 Language"),
    Field(281, Id::RAD_Level2Proc0_LWPOffsetOn, "Level2Proc[0] LWPOffsetOn", K::ByteFlag),
    Text(282, Id::Form1_AutoMDFDir, "Form1 AutoMDFDir"),
    Field(284, Id::Form1_AutoMDFEnabled, "Form1 AutoMDFEnabled", K::ByteFlag),
    // ---- TCP link, cable check, boundary-layer diagram, current-sample file names
    Field(285, Id::ETHCOM_TCP_Selected, "ETHCOM TCP_Selected", K::Bytes, 2),
    Field(286, Id::ETHCOM_Radiometer_Port, "ETHCOM Radiometer_Port", K::Int16, 2),
    I32(287, Id::ETHCOM_Radiometer_IP, "ETHCOM Radiometer_IP", 2),
    I32(288, Id::ETHCOM_Radiometer_Gateway, "ETHCOM Radiometer_Gateway", 2),
    I32(289, Id::ETHCOM_Host_IP, "ETHCOM Host_IP", 2),
    I32(290, Id::ETHCOM_User_Code, "ETHCOM User_Code"),
    Field(291, Id::RAD_SkipCableCheck, "RAD SkipCableCheck", K::Bytes, 2),
    I32(292, Id::Form1_TPBMaxHeight, "Form1 TPBMaxHeight"),
    Store(Field(293, Id::FileStore_MetSwissFormat, "FileStore MetSwissFormat", K::Bytes),
          Files_Member<&Files::MetSwissFormat>),
};

// Every id names exactly one field of the layout.
constexpr bool Each_Id_Once() {
    // One counter per id. An id outside the enumeration would index past the array, which is an
    // error in a constant expression and so stops the build as well.
    std::array<int, static_cast<std::size_t>(Id::Count)> seen{};
    for (const Config_Field& f : Layout) ++seen[static_cast<std::size_t>(f.Id)];
    // A count of 0 is an id without an entry, a count of 2 an id entered twice; either makes the
    // result false.
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}
// Checked by the compiler, so adding an enumerator to Config_Id without an entry in the layout, or
// an entry that reuses an id, does not build.
static_assert(Each_Id_Once());

// What the windows and objects bound, one slot per field id. Constant-initialised, so that a
// global object may bind its fields while the program's statics are being made, in any order.
struct Slot {
    // Finds the storage of an owner that already exists. Null until someone binds the field.
    Config_Storage Storage = nullptr;
    // Finds the storage and makes the owner if it is due. Set only for owners made at their first
    // use, so a null here also says that values need not be held for a later owner.
    Config_Storage Making = nullptr;
    // Bound separately from the storage, so it can be set before or after it and survives a new
    // binding of the field.
    Config_Action After_Load = nullptr;
};
// constinit makes the compiler reject any initialiser that would have to run at start-up. Such a
// run could come after another file's global object had bound its fields and would wipe those
// bindings.
constinit std::array<Slot, static_cast<std::size_t>(Id::Count)> Slots{};
// Indexed by Config_Finish, so the order of the enumerators is the order in which the steps run. A
// null entry is a step nobody has bound.
constinit std::array<Config_Action, static_cast<std::size_t>(Config_Finish::Count)> Finish_Steps{};

// The field of an id: its layout entry.
const Config_Field& Field_Of(Id id) {
    // Searches by id instead of indexing, because an entry's place in the layout is its place in
    // the file and need not equal the value of its id.
    for (const Config_Field& f : Layout)
        if (f.Id == id) return f;
    // Each enumerator before Count has an entry, as asserted above, so this is reached only with
    // Count itself or a number cast to Config_Id.
    throw std::logic_error("configuration field id without a field");
}

// Gives a reference into the table, through which the binding functions write and the lookups
// read.
Slot& Slot_Of(Id id) {
    const auto i = static_cast<std::size_t>(id);
    // A negative id turns into a very large unsigned number, so this one comparison rejects both
    // ends of the range. Count is rejected too, being equal to the size.
    if (i >= Slots.size()) throw std::logic_error("configuration field id out of range");
    return Slots[i];
}

// The storage a field of this kind keeps its values in; None for the fields the file keeps on
// its own.
Config_Storage_Type Storage_For(Config_Kind kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
        case K::FileCode:
        case K::Reserved:
            return Config_Storage_Type::None;
        case K::Int32:
            return Config_Storage_Type::Int32;
        case K::Float32:
            return Config_Storage_Type::Float32;
        // Three kinds share byte storage. A binding is therefore accepted for any of them alike,
        // and only the kind in the layout keeps them apart.
        case K::Bytes:
        case K::ByteFlag:
        case K::FlagWord:
            return Config_Storage_Type::Byte;
        case K::Int16:
            return Config_Storage_Type::Int16;
        case K::Text:
            return Config_Storage_Type::Text;
        case K::EditInteger:
            return Config_Storage_Type::Edit;
        case K::FloatList:
            return Config_Storage_Type::ContourList;
        // Both kinds are bound to the check box control itself, so the binding check cannot tell
        // one from the other.
        case K::CheckNonZero:
        case K::CheckOne:
            return Config_Storage_Type::CheckBox;
        case K::Filter:
            return Config_Storage_Type::Filter;
    }
    // Reached only by a value that is no listed kind. None makes Bind_Configuration_Fields refuse
    // the field.
    return Config_Storage_Type::None;
}

}  // namespace

// Checks and stores the bindings one at a time. If one throws, those before it in the list stay
// bound and those after it are not looked at. When this is called from the constructor of a global
// object, an exception that leaves that constructor ends the program at start-up.
void Bind_Configuration_Fields(std::initializer_list<Config_Binding> bindings) {
    for (const Config_Binding& b : bindings) {
        const Config_Field& f = Field_Of(b.Id);
        const Config_Storage_Type wanted = Storage_For(f.Kind);
        // Storage may hold more than the field needs but never less. Binding from element 7 of a
        // 12-element array reports 5 elements, which is enough for a count of 1; binding a field
        // with a count of 4 from element 1 of a 4-element array reports 3 and throws. Without this
        // check the file's values would be read into memory beyond the owner's member. Fields the
        // file keeps on its own and fields of the file store are refused whatever the storage.
        if (wanted == Config_Storage_Type::None || f.Store_Member || b.Type != wanted ||
            b.Elements < static_cast<std::size_t>(f.Count) || !b.Storage)
            throw std::logic_error(
                std::string("configuration field bound to storage that does not fit it: ") + f.Name);
        // Only the two finders are replaced, so a later binding wins and an action bound with
        // Bind_Configuration_After_Load stays in place.
        Slot& slot = Slot_Of(b.Id);
        slot.Storage = b.Storage;
        slot.Making = b.Making;
    }
}

// Needs no storage binding first and does not check for one. A second call for the same id
// replaces the action, and a null action removes it.
void Bind_Configuration_After_Load(Config_Id id, Config_Action action) {
    Slot_Of(id).After_Load = action;
}

// Each step has room for one action, so a second call for a step replaces the first.
void Bind_Configuration_Finish(Config_Finish step, Config_Action action) {
    const auto i = static_cast<std::size_t>(step);
    if (i >= Finish_Steps.size()) throw std::logic_error("configuration finishing step out of range");
    Finish_Steps[i] = action;
}

// The span refers to the static table and stays valid for the whole run. Readers and writers of
// the file have to walk it from front to back, because its order is the order of the file.
std::span<const Config_Field> Configuration_Fields() {
    return Layout;
}

// Returns null both for a field nobody has bound and for one whose owner does not exist at the
// moment; it never makes an owner. The finder is asked anew on each call because windows come and
// go, so the result should not be kept beyond the owner's life.
void* Configuration_Storage(const Config_Field& field, Files& store) {
    if (field.Store_Member) return field.Store_Member(store);
    const Config_Storage storage = Slot_Of(field.Id).Storage;
    return storage ? storage(store) : nullptr;
}

// Tries the existing storage first, and only then the finder that may construct a window, so a
// call can have that side effect. Null remains possible: the field has no such finder, its owner
// is not due, or making it failed.
void* Configuration_Storage_Making(const Config_Field& field, Files& store) {
    if (void* storage = Configuration_Storage(field, store)) return storage;
    // Fields of the file store have no owner to make, so their slot is not consulted.
    const Config_Storage making = field.Store_Member ? nullptr : Slot_Of(field.Id).Making;
    return making ? making(store) : nullptr;
}

// Tells whether the field belongs to an owner made at its first use, not whether that owner is
// missing now. Callers have to find Configuration_Storage null first, as
// Set_Configuration_Defaults does, before they hold a value instead of storing it.
bool Configuration_Holds(const Config_Field& field) {
    return !field.Store_Member && Slot_Of(field.Id).Making;
}

// May return null, which the caller has to test before calling it. Unlike the storage lookups this
// does not look at Store_Member, so fields of the file store can have an action too.
Config_Action Configuration_After_Load(const Config_Field& field) {
    return Slot_Of(field.Id).After_Load;
}

// Runs the bound steps in enumerator order, MeasurementDefinition before TcpLink, and passes over
// those not bound.
void Finish_Configuration_Load() {
    for (Config_Action step : Finish_Steps)
        if (step) step();
}

void Show_Configuration_Notice(const Config_Notice& notice) {
    // A positive number takes precedence even if a text is given as well. With a number of zero or
    // less and a null text nothing is shown.
    if (notice.Text_Number > 0)
        Tell(Notice_Kind::Warning, Program_Text(notice.Text_Number));
    else if (notice.Text)
        Tell(Notice_Kind::Warning, notice.Text);
}

// Sets defaults for the netCDF texts and the filter settings only; fields of other kinds keep what
// their owners gave them. It overwrites current values, so it has to run before a file is read,
// not after.
void Set_Configuration_Defaults(Files& store) {
    // The degree sign is written as its two UTF-8 bytes, and the literal is split right after it.
    // A hex escape takes in all hex digits that follow, so without the split the digits of the
    // minutes would become part of the escape.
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
    // The field in the file has ten texts but only the first eight are set here; elements 8 and 9
    // keep their contents.
    for (int i = 0; i < 8; ++i) store.NetCDFTexts[i] = netCDF[i];

    for (const Config_Field& f : Layout)
        if (f.Kind == K::Filter) {
            // Asks for existing storage only, so setting defaults never constructs a window. The
            // cast below relies on the binding check, which lets nothing but Filter_Settings
            // storage be bound to a field of this kind.
            if (void* settings = Configuration_Storage(f, store))
                *static_cast<Filter_Settings*>(settings) = f.Filter_Default;
            else if (Configuration_Holds(f)) {
                // The owner will be made later, so its default is handed over to be held for it.
                // The copy lives only to the end of this block, so its address is good just for
                // the call. A filter field that has neither storage nor such an owner is left out
                // without an error.
                Filter_Settings before = f.Filter_Default;
                Hold_Configuration_Value(f, &before);
            }
        }
}
