// The brightness-temperature chart viewer: its table in the spectral chart family, the spectrum
// mode's sister record and the single-channel step.
#include "viewers/spectral/TBRTDisp.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "viewers/spectral/TBRTSingle1.h"
#include "viewers/spectral/TBRTSingle2.h"

plat::Lazy_Form<TBRTDisp> BRTDisp{"BRTDisp"};

namespace {

// The fixed 16 header bytes match the four 32-bit integers that Read_Sister reads before the
// frequencies.
const Spectral_Viewer_Kind BRT_Kind{
    .Caption = "Brightness Temperature Chart",
    .Client_Width = 672,
    .Client_Height = 445,
    .Font_Name = "Tahoma",
    .Bold = true,
    .Caption_Format = 29,
    .Caption_Fallback = "Brightness Temperature Chart  <%s>",
    .Wrong_Type_Text = 450,
    .Wrong_Type_Fallback = "The selected file is not a|Brightness Temperature Chart!|File Identification",
    .Context_Sample = "BRTDispWin --> TBRTDisp::get_Bt_Array",
    .Context_Field = "BRTDispWin --> TBRTDisp::fill_colorfield",
    .Open_Filter = "Brightness Temp. Chart (*.BRT)|*.BRT|Spectrum Data (*.SPC)|*.SPC",
    .Close_Caption = "&Quit",
    .Places = TBRTDisp::Places,
    .Zoom_Capacity = TBRTDisp::Zoom_Capacity,
    .Requester_Entry = TBRTDisp::Requester_Entry,
    .Requester_Filter = TBRTDisp::Requester_Filter,
    .Requester_Axis = TBRTDisp::Requester_Axis,
    .Header_Fixed = 16,
    .Header_Per_Channel = 12,
    .Least_Zoom_Height = 2,
    .Close_Top = 415,
};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<BRTDisp, &TBRTDisp::Filter>(Config_Id::BRTDisp_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TBRTDisp::TBRTDisp() : Spectral_Chart_Viewer(BRT_Kind) {}

// SpectrumMode is passed by address so the file test can set it; get_Bt_Array reads the sister
// file when it is 1.
bool TBRTDisp::Test_File() {
    return FileStore.test_for_BRT_file(DisplayFileName, &SpectrumMode);
}

bool TBRTDisp::Open_File(BRT_File_Info& info) {
    return FileStore.open_BRT_file(DisplayFileName, &info);
}

plat::Form* TBRTDisp::Sample_Form() const {
    return BRTSingle1;
}

plat::Form* TBRTDisp::Channel_Form() const {
    return BRTSingle2;
}

// A file of one channel is drawn as three equal entries 1 GHz apart.
void TBRTDisp::Channels_Loaded(const BRT_File_Info& info) {
    // Equal frequency ends, within 0.01, mark the single channel. A file at 90 GHz gets the range
    // 89 to 91 and the entries 89, 90 and 91. ChannelCount is not changed here, and get_Bt_Array
    // relies on it still being 1.
    if (std::fabs(FreqLow - FreqHigh) >= 0.01f) return;
    const float f0 = info.Frequencies[0];
    FreqLow -= 1.0f;
    FreqHigh += 1.0f;
    SingleChannel = 1;
    Frequencies[0] = f0 - 1.0f;
    Frequencies[1] = f0;
    Frequencies[2] = f0 + 1.0f;
}

void TBRTDisp::Take_Sample(std::int32_t t) {
    SelectedTime = t;
    get_Bt_Array(t, SampleBT.data(), SisterBT.data());
}

// Reads the sample at t and, in spectrum mode, the sister record of the same index. If no record
// is found it returns before the sister values are touched.
void TBRTDisp::get_Bt_Array(std::int32_t t, float* sample, float* sister) {
    const std::optional<std::int64_t> index = Read_Sample(t, sample);
    if (!index) return;
    if (ChannelCount == 1) {
        // The value after the channel moves to slot 3 first, because the next line overwrites slot
        // 1. A sample of 250, 290 becomes 250, 250, 250, 290, matching the three entries made by
        // Channels_Loaded.
        sample[3] = sample[1];
        sample[1] = sample[2] = sample[0];
    }
    // Cleared before the sister is tried, so a failed read leaves the profile window without
    // sister data; Read_Sister sets it again as its last step.
    if (BRTSingle1) BRTSingle1->BRTDataPresent = 0;
    if (SpectrumMode == 1) Read_Sister(*index, sister);
}

// Everything is read into local tables and copied out once all steps have succeeded, so a failure
// leaves the previous sister values whole.
void TBRTDisp::Read_Sister(std::int64_t index, float* sister) {
    const char* context = Kind.Context_Sample;
    // A shorter name would make the unsigned subtraction below wrap around.
    if (DisplayFileName.size() < 3) return;
    // The last three characters are replaced, so scan.SPC leads to scan.BRT.
    const std::string name = DisplayFileName.substr(0, DisplayFileName.size() - 3) + "BRT";
    if (!FileStore.safe_exists(context, name)) return;
    const int handle = FileStore.safe_open(context, name, "rb");
    if (handle < 0) return;
    std::int32_t head[4] = {};
    // Each later step runs only while ok holds, which lets one close below serve success and
    // failure alike.
    bool ok = FileStore.safe_read(context, head, 4, 4, handle);
    const std::int32_t m = head[3];
    // The sister file is held to the same tables; a shorter one has no record of that index.
    ok = ok && m >= 1 && m <= Most_Channels && index < head[1];
    std::array<float, Places> frequencies{}, values{};
    ok = ok && FileStore.safe_read(context, frequencies.data(), 4, static_cast<std::size_t>(m), handle);
    const FrameGeometry geometry = Record_Geometry(m);
    // The record is found by index, not by time, so both files must hold their records in the same
    // order. The 5 skips the bytes ahead of the values, and m + 1 floats are read: the channels
    // and the one value after them.
    ok = ok && FileStore.safe_seek(handle, geometry.HeaderSize + index * geometry.RecordSize + 5, 0) >= 0 &&
         FileStore.safe_read(context, values.data(), 4, static_cast<std::size_t>(m) + 1, handle);
    FileStore.safe_close(handle);
    if (!ok) return;
    SisterChannelCount = m;
    std::copy(frequencies.begin(), frequencies.begin() + m, SisterFrequencies.begin());
    std::copy(values.begin(), values.begin() + m + 1, sister);
    if (BRTSingle1) BRTSingle1->BRTDataPresent = 1;
}
