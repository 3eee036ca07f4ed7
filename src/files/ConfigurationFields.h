// The fields of "VT9K.CFG" and who keeps them. The file's layout (which field comes where, with
// its kind and width) is the configuration file's own data (Configuration_Fields); the windows and
// objects that keep the settings bind their storage to the fields' ids when they are made. Each
// field has one slot, so neither the order in which windows are made nor the order of static
// initialisation changes the file. A field no one has bound is written as zeros (or empty) and
// its stored value is read past.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "files/FilterSettings.h"
#include "platform/Controls.h"

class Files;

// One id per field. The names say which member keeps the field; the order of the file is the
// order of Configuration_Fields(), not this one.
enum class Config_Id : int {
    // ---- Formats, archiving, netCDF attributes, quicklooks, window size
    FileCode,
    Form1_GenASCII,
    Form1_AutoConnect,
    Form1_ArchiveEnabled,
    Form1_ArchiveDaily,
    FileStore_NetCDFTexts,
    Form1_GenNetCDF,
    Form1_SyncToRadClock,
    Form1_DualTry,
    Form1_SuppressBinary,
    Form1_GenBUFR,
    Form1_AutoConcatEnabled,
    Form1_ConcatDeleteHours,
    Form1_QuicklookEnabled,
    Form1_QuicklookPeriod,
    Form1_QuicklookOverwrite,
    Form1_QuicklookJPEG,
    Form1_ThermoDiagramType,
    Form1_MainWidth,
    Form1_MainHeight,
    Form1_MainSizeMode,
    Form1_ArchiveDelay,
    // ---- Live Hovmoeller obstacle ranges and the 24-hour contour lists of the main window
    Form1_ObstRang1Min_Hv,
    Form1_ObstRang1Max_Hv,
    Form1_ObstRang2Min_Hv,
    Form1_ObstRang2Max_Hv,
    Form1_ObstRang3Min_Hv,
    Form1_ObstRang3Max_Hv,
    Form1_AHContours,
    Form1_LPRContours,
    Form1_TPContours,
    // ---- Directories and the sky maps' files
    Form1_DataDir,
    Form1_CSDir,
    AutoViewer_SourceDir,
    AutoViewer_TargetDir,
    Form1_QuicklooksDir,
    Form1_MDFDir,
    Form1_ObstaclesDir,
    Form1_RSDir,
    Form1_CurrentDataDir,
    IWV3D_RetrievalFile,
    IWV3D_ObstacleFile,
    LWP3D_RetrievalFile,
    LWP3D_ObstacleFile,
    // ---- Serial link and azimuth drive
    RAD_Radiometer_Type0,
    RAD_Radiometer_Type1,
    RAD_ComPortNumber0,
    RAD_BaudRate0,
    RAD_Temperature_Unit,
    RAD_Location_Name,
    RAD_AzimuthDriveEnabled,
    RAD_AzimuthPortNumber,
    RAD_SlaveEnabled,
    RAD_BaudRate1,
    RAD_ComPortNumber1,
    RAD_AzimuthBaudRate,
    RAD_LineModeSetting,
    RAD_Station_Latitude0,
    RAD_Station_Longitude0,
    // ---- Diagnostics channel-voltage chart
    Diag_ChartSpan,
    Diag_ValueSpan,
    Diag_ValueStart,
    Diag_SpanIndex,
    Diag_IntTimeIndex,
    Diag_ChannelSource,
    // ---- Humidity chart viewer
    HPCDisp_AngCB,
    HPCDisp_RHPCConts,
    HPCDisp_AutoColorScale,
    HPCDisp_AHColorMin,
    HPCDisp_AHColorMax,
    HPCDisp_AHFilter,
    HPCDisp_RHFilter,
    HPCDisp_RHColorMin,
    HPCDisp_RHColorMax,
    // ---- Temperature chart viewer, with the live temperature unit
    TempProf_AngCB,
    TempProf_AutoColorScale,
    TempProf_ColorMin,
    TempProf_ColorMax,
    TempProf_Filter,
    ContFileGeneration_ShiftSamples7,
    TPCWin_TempUnit,
    // ---- Boundary-layer temperature chart viewer
    TempProfB_AngCB,
    TempProfB_AutoColorScale,
    TempProfB_ColorMin,
    TempProfB_ColorMax,
    TempProfB_Filter,
    TPBWin_TempUnit,
    // ---- Liquid-water chart viewer
    LWProf_AngCB,
    LWProf_AutoColorScale,
    LWProf_ColorMin,
    LWProf_ColorMax,
    LWProf_Filter,
    // ---- Spectral-line, stability and brightness-temperature viewers
    WVLDisp_AngCB,
    WVLDisp_AutoColorScale,
    WVLDisp_ColorMin,
    WVLDisp_ColorMax,
    WVLDisp_Filter,
    O2LDisp_AngCB,
    O2LDisp_Filter,
    BTDisp_Filter,
    BRTDisp_Filter,
    BRTWin_CSInterval,
    BRTWin_CSEnabled,
    BRTWin_SpecFreqMin,
    BRTWin_SpecFreqMax,
    // ---- Attenuation viewer (limits first, flag last)
    DLYDisp_UserColorMin,
    DLYDisp_UserColorMax,
    DLYDisp_AutoColorAxis,
    // ---- Hovmoeller file viewers
    DispHovIWV_ObstRang1Min,
    DispHovIWV_ObstRang1Max,
    DispHovIWV_ObstRang2Min,
    DispHovIWV_ObstRang2Max,
    DispHovIWV_ObstRang3Min,
    DispHovIWV_ObstRang3Max,
    DispHovIWV_ObstRangeOn,
    DispHovLWP_ObstRang1Min,
    DispHovLWP_ObstRang1Max,
    DispHovLWP_ObstRang2Min,
    DispHovLWP_ObstRang2Max,
    DispHovLWP_ObstRang3Min,
    DispHovLWP_ObstRang3Max,
    DispHovLWP_ObstRangeOn,
    DispHovIRT_ObstRang1Min,
    DispHovIRT_ObstRang1Max,
    DispHovIRT_ObstRang2Min,
    DispHovIRT_ObstRang2Max,
    DispHovIRT_ObstRang3Min,
    DispHovIRT_ObstRang3Max,
    DispHovIRT_ObstRangeOn,
    // ---- Current-sample files: the dialog's settings
    ContFileGeneration_CSEnabled,
    ContFileGeneration_ShiftSamples0,
    ContFileGeneration_ShiftSamples1,
    ContFileGeneration_ShiftSamples2,
    ContFileGeneration_ShiftSamples4,
    ContFileGeneration_ShiftSamples5,
    ContFileGeneration_ShiftSamples6,
    ContFileGeneration_ShiftSamples9,
    ContFileGeneration_ShiftSamples10,
    ContFileGeneration_ShiftSamples11,
    Reserved219,
    ContFileGeneration_GenASCII,
    ContFileGeneration_MaxAltitude,
    ContFileGeneration_SplineLowLimit,
    ContFileGeneration_StationAltitude,
    ContFileGeneration_AppendRH,
    ContFileGeneration_OneSamplePerFile,
    ContFileGeneration_FileOverwrite,
    ContFileGeneration_ShiftSamples3,
    ContFileGeneration_ShiftSamples8,
    ContFileGeneration_GenNetCDF,
    ContFileGeneration_GenBUFR,
    // ---- Current-sample files: interval and on flag of the live objects
    LWPWin_CSInterval,
    IWVWin_CSInterval,
    ATNWin_CSInterval,
    HKDWin_CSInterval,
    HPCWin_CSInterval,
    TPCWin_CSInterval,
    TPBWin_CSInterval,
    BLBWin_CSInterval,
    METWin_CSInterval,
    IRTWin_CSInterval,
    LWPWin_CSEnabled,
    IWVWin_CSEnabled,
    ATNWin_CSEnabled,
    HKDWin_CSEnabled,
    HPCWin_CSEnabled,
    TPCWin_CSEnabled,
    TPBWin_CSEnabled,
    BLBWin_CSEnabled,
    METWin_CSEnabled,
    IRTWin_CSEnabled,
    ContFileGeneration_StationName,
    // ---- Replay viewer and sky maps
    AutoViewer_Speed,
    AutoViewer_ProductOn,
    IWV3D_ObstaclesLoaded,
    IWV3D_MapGrid,
    IWV3D_AutoColorScale,
    LWP3D_ObstaclesLoaded,
    LWP3D_MapGrid,
    LWP3D_AutoColorScale,
    // ---- Dialogs and windows
    SendMDB_AutoGo,
    SendMDB_AutoSend,
    RS_CurrentEntryIndex,
    HKDetails_HKD_Mask,
    AbsCal_AbsCal_Quadrant,
    IWVWin_ViewerWetDelay,
    SkewT_Diagram_Type,
    Reserved268,
    QLDiagramList_DiagramOn,
    Map2DWin_ObstRangeOn,
    MeasDef_NoDayCal,
    MeasDef_RetrievalSelection,
    Form1_CalibrationDir,
    ContFileGeneration_ConcatArchived,
    Form1_RHContours,
    ContFileGeneration_AltitudeASL,
    ContFileGeneration_ArchiveCSFiles,
    Form1_Language,
    RAD_Level2Proc0_LWPOffsetOn,
    Form1_AutoMDFDir,
    Form1_AutoMDFEnabled,
    // ---- TCP link, cable check, boundary-layer diagram, current-sample file names
    ETHCOM_TCP_Selected,
    ETHCOM_Radiometer_Port,
    ETHCOM_Radiometer_IP,
    ETHCOM_Radiometer_Gateway,
    ETHCOM_Host_IP,
    ETHCOM_User_Code,
    RAD_SkipCableCheck,
    Form1_TPBMaxHeight,
    FileStore_MetSwissFormat,
    Count
};

// What a field's storage is, so that a binding is checked against the kind the file stores.
enum class Config_Storage_Type {
    None,
    Int32,
    Float32,
    Byte,
    Int16,
    Text,
    Edit,
    ContourList,
    CheckBox,
    Filter
};

// Finds a field's storage (its first element), or nullptr while its owner does not exist. The
// store is the file store the file is written or read for.
using Config_Storage = void* (*)(Files& store);
using Config_Action = void (*)();

struct Config_Binding {
    Config_Id Id;
    Config_Storage Storage;
    Config_Storage_Type Type;
    std::size_t Elements;  // values the storage holds from its first element on
    // For an owner made at its first use: the storage, making the owner when it is due and not
    // yet made (nullptr while it is not due or its making fails). While such an owner is not
    // made, the file's values of its fields are held as they stand in the file, written back
    // unchanged and given to the owner when it is made.
    Config_Storage Making = nullptr;
};

// Binds fields to their owners' storage (again: the same storage). A binding whose type or
// number of elements does not fit the field's kind and count is a programming error and throws
// std::logic_error.
void Bind_Configuration_Fields(std::initializer_list<Config_Binding> bindings);
// Applies a field's value right after it has been read.
void Bind_Configuration_After_Load(Config_Id id, Config_Action action);

// Steps taken once a file has been read (whole or up to a damage), in this order.
enum class Config_Finish { MeasurementDefinition, TcpLink, Count };
void Bind_Configuration_Finish(Config_Finish step, Config_Action action);

// What the configuration file tells the person at the program: a text of the program's text
// table (Text_Number > 0) or the text given. It goes out as a warning through the program's
// notices (headless: logged).
struct Config_Notice {
    int Text_Number;
    const char* Text;
};

// ---- Binding a member of a window or global object

namespace config_detail {

template <class T>
struct Values {
    using Element = T;
    static constexpr std::size_t Count = 1;
    static void* First(T& v) { return static_cast<void*>(&v); }
};
template <class T, std::size_t N>
struct Values<std::array<T, N>> {
    using Element = T;
    static constexpr std::size_t Count = N;
    static void* First(std::array<T, N>& v) { return static_cast<void*>(v.data()); }
};

template <class T>
constexpr Config_Storage_Type Storage_Type_Of() {
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>)
        return Config_Storage_Type::Int32;
    else if constexpr (std::is_same_v<T, float>)
        return Config_Storage_Type::Float32;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return Config_Storage_Type::Byte;
    else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>)
        return Config_Storage_Type::Int16;
    else if constexpr (std::is_same_v<T, std::string>)
        return Config_Storage_Type::Text;
    else if constexpr (std::is_same_v<T, plat::Edit>)
        return Config_Storage_Type::Edit;
    else if constexpr (std::is_same_v<T, plat::ComboBox>)
        return Config_Storage_Type::ContourList;
    else if constexpr (std::is_same_v<T, plat::CheckBox>)
        return Config_Storage_Type::CheckBox;
    else if constexpr (std::is_same_v<T, Filter_Settings>)
        return Config_Storage_Type::Filter;
    else
        static_assert(!sizeof(T), "the configuration file stores no value of this type");
}

// A window variable whose window is made at its first use (plat::Lazy_Form).
template <class Owner>
concept Made_At_First_Use = requires(Owner& owner) {
    owner.existing();
    owner.get();
};

// The object a global names: a global object itself, or the window a global pointer or a window
// variable made at its first use holds (nullptr while there is none; never makes one).
template <class Owner>
auto* Object_Of(Owner& owner) {
    if constexpr (std::is_pointer_v<Owner>)
        return owner;
    else if constexpr (Made_At_First_Use<Owner>)
        return owner.existing();
    else
        return &owner;
}

// The object, made now when it is a window due but not yet made; nullptr when it is not due or
// its making failed (which has been shown).
template <class Owner>
auto* Object_Making(Owner& owner) {
    decltype(owner.existing()) made = nullptr;
    if (!owner) return made;
    try {
        made = owner.get();
    } catch (const std::exception&) {
    }
    return made;
}

// The storage finder that makes the owner, for owners made at their first use only.
template <auto& Owner, class Reach>
constexpr Config_Storage Making_Storage(Reach reach) {
    if constexpr (Made_At_First_Use<std::remove_reference_t<decltype(Owner)>>)
        return [](Files&) -> void* {
            auto* object = Object_Making(Owner);
            return object ? Reach{}(*object) : nullptr;
        };
    else
        return (void)reach, nullptr;
}

}  // namespace config_detail

// Field `id` is member `Member` of the object global `Owner` names (an object or a window
// pointer); an array member gives the field its elements from the first on.
template <auto& Owner, auto Member>
constexpr Config_Binding Config_Member(Config_Id id) {
    using M = std::remove_reference_t<decltype(config_detail::Object_Of(Owner)->*Member)>;
    using V = config_detail::Values<M>;
    constexpr auto reach = [](auto& object) -> void* { return V::First(object.*Member); };
    return {id,
            [](Files&) -> void* {
                auto* object = config_detail::Object_Of(Owner);
                return object ? V::First(object->*Member) : nullptr;
            },
            config_detail::Storage_Type_Of<typename V::Element>(), V::Count,
            config_detail::Making_Storage<Owner>(reach)};
}

// Field `id` is element `Index` of the array member `Member` (and the elements after it).
template <auto& Owner, auto Member, std::size_t Index>
constexpr Config_Binding Config_Element(Config_Id id) {
    using M = std::remove_reference_t<decltype(config_detail::Object_Of(Owner)->*Member)>;
    using V = config_detail::Values<M>;
    static_assert(V::Count > Index, "the element lies beyond the array");
    constexpr auto reach = [](auto& object) -> void* { return static_cast<void*>(&(object.*Member)[Index]); };
    return {id,
            [](Files&) -> void* {
                auto* object = config_detail::Object_Of(Owner);
                return object ? static_cast<void*>(&(object->*Member)[Index]) : nullptr;
            },
            config_detail::Storage_Type_Of<typename V::Element>(), V::Count - Index,
            config_detail::Making_Storage<Owner>(reach)};
}
