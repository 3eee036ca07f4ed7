// The "Data Filter Functions" window: one window serves every viewer that filters its loaded
// file. The viewer hands over its kind, its loaded file and (through its requester entry) its
// settings; "&Apply" copies the file into the temporary folder, interpolates over the rain
// periods, clips short spikes and averages every series of the copy, rewrites the copy's value
// range and makes the viewer show the copy. With the filter switched off the viewer shows its
// loaded file again.
//
// The filter knows no viewer class. Each viewer fills in its requester entry when it is created:
//     TFilter::Register(kind, {&Filter, &DisplayFileName, &FilterStatus, [this] { Display(); }});
// and then hands over with Filter->Open_For(kind, LoadedFile) from its filter button, or with
// Filter->Request(kind, LoadedFile) followed by Filter->ApplyFilter.Execute() after a load.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/FilterSettings.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "products/common/ZeroedArray.h"

// What the filter needs of one viewer: its settings (written back when the filter runs), the
// name of the file its display action reads, its "ON"/"OFF" panel and its display action.
struct Filter_Requester {
    Filter_Settings* Settings = nullptr;
    std::string* DisplayFileName = nullptr;
    plat::Panel* FilterStatus = nullptr;
    std::function<void()> Display;
};

class TFilter : public plat::Form {
  public:
    // Viewer kinds 1 .. 9: boundary-layer temperature, temperature, absolute and relative
    // humidity, stability indices, oxygen line, water-vapour line, brightness temperatures,
    // liquid water profiles.
    static constexpr std::int32_t Kind_Count = 9;
    static constexpr std::int32_t Max_Records = 1000000;

    TFilter();

    // The viewer of a kind, filled in by the viewer when it is created (an empty entry removes
    // it). The table does not belong to the window, so viewers created first may register.
    static void Register(std::int32_t kind, const Filter_Requester& requester);
    static const Filter_Requester& Requester(std::int32_t kind);
    // The filtered file of a kind ("Filtered.TPB" ...), empty for no kind, and where it lies: in
    // the temporary folder, from the filter's run until its viewer closes.
    static std::string Filtered_File_Name(std::int32_t kind);
    static std::string Filtered_File_Path(std::int32_t kind);
    // The viewer of a kind closed: its filtered file goes.
    static void Viewer_Closed(std::int32_t kind);

    // A viewer hands over: kind, loaded file and its registered settings become the window's.
    void Request(std::int32_t kind, const std::string& sourceFile);
    // The same, then shows the window (the filter button).
    void Open_For(std::int32_t kind, const std::string& sourceFile);

    plat::CheckBox EnableFilter{this, "Enable Filter "};
    plat::GroupBox GroupBox1{this, "Filter Flags"};
    plat::CheckBox InterpolateRain{&GroupBox1, "Interpolate Rain Samples"};
    plat::CheckBox EnableSpikeClipping{&GroupBox1, "Spike Clipping"};
    plat::CheckBox EnableAveraging{&GroupBox1, "Enable Averaging"};
    plat::GroupBox GroupBox2{this, "Numerical Settings"};
    plat::Label Label1{&GroupBox2, "Integration Samples for Averaging Filter:"};
    plat::Label Label2{&GroupBox2, "Clipping Difference Threshold:"};
    plat::Label Label3{&GroupBox2, "Maximum Spike Length [Samples]:"};
    plat::Edit IntegrationSamples{&GroupBox2};
    plat::Edit ClippThreshold{&GroupBox2};
    plat::Edit MaxSpikeLength{&GroupBox2};
    plat::Button SaveFilterFile{this, "&Save Filtered File"};
    plat::Button Button2{this, "&Apply"};
    plat::Button Button1{this, "&Close"};
    plat::Button BitBtn7{this, "?"};
    plat::Action ApplyFilter{"ApplyFilter"};
    plat::SaveDialog SaveDialog1;

    // The working copy of the settings that the boxes and edits show and edit.
    Filter_Settings Settings;
    std::string SourceFile;
    std::int32_t ViewerKind = 0;
    std::int32_t HeaderSize = 0, RecordSize = 0, SampleCount = 0, SecondBlockOffset = 0;
    int FileHandle = -1;
    // One series of the file at a time, allocated once: a file has at most Max_Records records.
    // Zero-filled from calloc, so that the window takes memory for them only once a file is
    // filtered, not at start.
    live::Zeroed_Vector<std::uint8_t> RainFlags;
    live::Zeroed_Vector<float> Series, SeriesCopy;
    live::Zeroed_Vector<std::uint8_t> Block;  // whole records, read and written back in one piece

    void ApplyFilterExecute();
    void Filter_File(const std::string& source);
    void Filter_File_STA(const std::string& source);
    void SaveFilterFileClick();
    void IntegrationSamplesExit();
    void ClippThresholdExit();
    void MaxSpikeLengthExit();

  private:
    void FormShow();
    void FormActivate();
    void Run(const std::string& source, const std::string& context);
    // Filters the working copy in place; an empty text when it is complete, else the reason.
    std::string Filter_Copy(const std::string& copy, const std::string& context);
    bool Get_RF_Series();
    bool Get_Time_Series(std::int32_t i);
    bool Store_Time_Series(std::int32_t i);
    bool Walk_Series(std::int32_t i, bool write, const std::string& context);
    bool Walk_Records(std::int64_t base, bool write, const std::string& context,
                      const std::function<void(std::int32_t, std::uint8_t*)>& visit);
    void Hand_Over(const std::string& displayFile, bool filtered);
    void Report_Failure(const std::string& reason);
};

extern plat::Lazy_Form<TFilter> Filter;
