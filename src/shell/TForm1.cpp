#include "shell/TForm1.h"

#include <algorithm>
#include <cmath>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"

TForm1* Form1 = nullptr;

namespace {

const char* const kContext = "Unit1 --> TForm1::FormCreate";

constexpr std::array<plat::Color, TForm1::PaletteSize> kPalette = {
    0x110000, 0x420000, 0x6B0000, 0x860000, 0xAA0000, 0xC50000, 0xE10000, 0xFF0000, 0xFF2B00, 0xFF3D00, 0xFF4A00,
    0xFF5E00, 0xFF7300, 0xFF8C00, 0xFFAC00, 0xFFC300, 0xFFDE00, 0xFFE900, 0xFFFF00, 0xBBFF00, 0x8FFF00, 0x5EFF00,
    0x3AFF00, 0x00FF00, 0x00FF53, 0x00FF80, 0x00FFA2, 0x00FFC8, 0x00FFE4, 0x00FFFF, 0x00E4FF, 0x00D1FF, 0x00C5FF,
    0x00B3FF, 0x00A2FF, 0x0091FF, 0x0083FF, 0x0074FF, 0x0063FF, 0x0052FF, 0x0044FF, 0x0034FF, 0x0022FF, 0x0000FF,
    0x1F2CFF, 0x1F4CFF, 0x355CFF, 0x586EFF, 0x7983FF, 0x9D9DFF, 0xC5A5FF, 0xC5BEFF, 0xD5D5FF, 0xFFFFFF};

constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kLeapYear[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Time spans of the monitor charts, padded so that the numbers line up.
const std::vector<std::string> kTimeSpans = {"   100 s     ", "   200 s     ", "   500 s     ",
                                             "  1000 s     ", "  2000 s     ", "  5000 s     ",
                                             " 10000 s     ", " 20000 s     ", " 50000 s     ",
                                             "100000 s  "};
const std::vector<std::string> kIntegrationTimes = {"1 sec",  "2 sec",  "3 sec",  "4 sec",  "5 sec",
                                                    "8 sec",  "10 sec", "15 sec", "20 sec", "25 sec",
                                                    "30 sec", "40 sec", "50 sec", "60 sec"};
const std::vector<std::string> kCalPeriods = {"1 min",   "2 min",   "5 min",   "10 min",  "20 min",
                                              "30 min",  "60 min",  "120 min", "240 min", "360 min",
                                              "600 min", "720 min", "1440 min"};
const std::vector<std::string> kTipPeriods = {"5 min",   "10 min",  "20 min",  "30 min",  "60 min",  "120 min",
                                              "240 min", "360 min", "600 min", "720 min", "1440 min"};

plat::Font MakeFont(const char* face, int height, int width, int escapement, int weight) {
    plat::Font f;
    f.Name = face;
    f.Height = height;
    f.Width = width;
    f.Escapement = escapement;
    f.Weight = weight;
    return f;
}

}  // namespace

TForm1::TForm1()
    : MutexMessage(this, "Application Already Running!"),
      StartTimer(100, true),
      CombMTemp(this),
      GCSetIntTime(this),
      GCSetPeriod(this),
      NCSetPeriod(this),
      SCSetPeriod(this),
      IRTMonCB(this),
      CBHCB(this),
      SENSCB(this),
      LWPCB(this),
      IWVCB(this),
      HKDTempsCB(this),
      SendCFG("Send Configuration"),
      DataTrans("Data Transfer"),
      LaunchMeasurement("Launch Measurement"),
      StopMeasurement("Stop Measurement"),
      ContinueMeasurement("Continue Measurement"),
      EndMeasurement("End Measurement"),
      Online("Online"),
      Offline("Offline"),
      AbsolutCal("Absolute Calibration"),
      ManualControl("Manual Control"),
      Connect("Connect"),
      Viewer("Viewer") {
    // The start timer's work arrives with the start-up sequence; until then it only stops itself.
    StartTimer.SetEnabled(false);
    StartTimer.OnTimer = [this] { StartTimer.SetEnabled(false); };
    SetBorderStyle(plat::BorderStyle::Single);

    MutexMessage.SetBounds(8, 8, 260, 28);
    MutexMessage.SetColor(plat::colors::Yellow);
    plat::Font warn;
    warn.Name = "Arial";
    warn.Height = -15;
    warn.SetBold(true);
    warn.Color = plat::colors::Red;
    MutexMessage.SetFont(warn);
    MutexMessage.Hide();
    MutexMessage.OnDblClick = [this] { MutexMessage.Hide(); };

    CombMTemp.SetItems({"Kelvin", "Celsius", "Fahrenheit"});
    GCSetIntTime.SetItems(kIntegrationTimes);
    GCSetPeriod.SetItems(kCalPeriods);
    NCSetPeriod.SetItems(kCalPeriods);
    SCSetPeriod.SetItems(kTipPeriods);
    for (plat::ComboBox* spans : {&IRTMonCB, &CBHCB, &SENSCB, &LWPCB, &IWVCB, &HKDTempsCB}) spans->SetItems(kTimeSpans);
    for (plat::ComboBox* c : {&CombMTemp, &GCSetIntTime, &GCSetPeriod, &NCSetPeriod, &SCSetPeriod, &IRTMonCB, &CBHCB,
                              &SENSCB, &LWPCB, &IWVCB, &HKDTempsCB})
        c->Hide();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    Take_Instance_Lock();
    Language = 0;
    HostVersion = 8.42f;
    HostSubVersion = 1;
    RadSoftwareVersion = 8.42f;
    RadSoftwareSubVersion = 1;
    MDFFileCode = {830, 830};
    ShowSubVersion = 0;
    Build_Status_Control_Pairs();
    Create_Directories();
    Reset_Program_State();
    Fill_Default_Texts();
    Fill_Palette();
    Create_Fonts();
    Read_Main_Form_Size();
    Initial_Layout(MainWidth, MainHeight);
    FormCreated = 1;
}

void TForm1::Take_Instance_Lock() {
    const auto result = hMutex.Acquire("Orlenta");
    if (result == plat::NamedLock::Result::AlreadyExists) {
        MutexMessage.Show();
        MutexMessage.BringToFront();
        FirstInstance = 0;
    } else {
        FirstInstance = 1;
    }
}

void TForm1::Create_Directories() {
    ProgramDir = plat::fs::CurrentDirectory();
    if (ProgramDir.empty() || ProgramDir.back() != '/') ProgramDir += "/";
    // Single-level creation in this order: DATA exists before the folders inside it. A folder
    // that cannot be made is not reported; the file layer logs the later failures in it.
    auto make = [](const std::string& path) {
        if (!plat::fs::DirectoryExists(path)) plat::fs::CreateDirectory(path);
        return path + "/";
    };
    DataDir = make(ProgramDir + "DATA");
    TempDir = make(ProgramDir + "TEMP");
    QuicklooksDir = make(DataDir + "QUICKLOOKS");
    ObstaclesDir = make(DataDir + "OBSTACLES");
    CSDir = make(DataDir + "CS");
    RSDir = make(DataDir + "RS");
    MDFDir = make(ProgramDir + "MDF_MBF");
    RetrievalDir = make(ProgramDir + "RETRIEVALS");
    CurrentDataDir = DataDir;
    make(ProgramDir + "RADIOMETER PC");
    AutoMDFDir = make(ProgramDir + "AutoMDF");
    CalibrationDir = AutoMDFDir;
}

void TForm1::Reset_Program_State() {
    ProductActive.fill(0);
    std::fill(CursorShown.begin(), CursorShown.begin() + 20, 0);
    SyncEventState.fill(1);
    NoEndCommand = 0;
    AcqThreadsStarted = 0;
    AzimuthThreadStarted = 0;
    AccessErrorPending = 0;
    LastMeasStatus = -1;
    CursorCount = 0;
    LastClockSync = 0;
    CombMTemp.SetItemIndex(RAD.StatusTempScale);
    EndByInstrument = 0;
    StartupDone = 0;

    // An unconnected program offers only connecting, manual control and the viewers.
    for (plat::Action* a : {&SendCFG, &DataTrans, &LaunchMeasurement, &StopMeasurement, &ContinueMeasurement,
                            &EndMeasurement, &Online, &Offline, &AbsolutCal})
        a->SetEnabled(false);
    for (plat::Action* a : {&ManualControl, &Connect, &Viewer}) a->SetEnabled(true);
    AutoMDFEnabled = 0;

    GCSetIntTime.SetItemIndex(4);
    GCSetPeriod.SetItemIndex(2);
    NCSetPeriod.SetItemIndex(5);
    SCSetPeriod.SetItemIndex(6);
    for (plat::ComboBox* spans : {&IRTMonCB, &CBHCB, &SENSCB, &LWPCB, &IWVCB}) {
        spans->SetItemIndex(4);
        spans->SetEnabled(false);
    }
    HKDTempsCB.SetItemIndex(4);

    GenNetCDF = GenASCII = SuppressBinary = GenBUFR = 0;
    ConcatDeleteHours = 0;
    QuicklookPeriod = 2;
    QuicklookEnabled = 0;
    QuicklookOverwrite = 1;
    QuicklookJPEG = 1;
    AutoConcatEnabled = 0;
    AutoViewerActive = 0;
    SkipEndQuery = 0;
    DetVoltsRecorded = -1;
    RAD.Connected = 0;
    SyncToRadClock = 1;
    AutoConnect = 0;
    DualTry = 1;
    ContourCursor = {-100, -100};
    ArchiveEnabled = 1;
    ArchiveDelay = 1;
    ArchiveDaily = 1;
    ArchiveNow = 0;
    OfflineMode = 1;
    FlashCheckCount = 0;
    ThermoDiagramType = 0;
    METDisplayHours = LWPDisplayHours = IWVDisplayHours = 24;
    HumidityMode = 0;
    LineTestResult = {0, 0};
    SkyTipSuccess = {0, 0};
    MeasState = 0;
    MathLocation = PowLocation = 0;
    VendorIDFound = 0;
    SyncEventState.fill(1);
    TPBMaxHeight = 2000;
}

void TForm1::Fill_Default_Texts() {
    for (int n = 1; n <= DefaultTexts::TextCount; ++n)
        if (DefaultTexts::Texts[n]) TextTable[n] = DefaultTexts::Texts[n];
    for (int n = 1; n <= DefaultTexts::FormatCount; ++n) {
        FormatTexts[n].SetCapacity(DefaultTexts::Formats[n].capacity);
        FormatTexts[n].Set(DefaultTexts::Formats[n].text);
    }
}

void TForm1::Fill_Palette() { ColorPalette = kPalette; }

void TForm1::Create_Fonts() {
    hFontNarrow = MakeFont("Arial Narrow", -10, 5, 900, 400);
    hFontNarrow2 = MakeFont("Arial Narrow", -10, 5, 900, 400);
    hFontBodoni = MakeFont("Bodoni MT", -11, 5, 0, 400);
    hFontArial = MakeFont("Arial", -15, 8, 0, 400);
}

void TForm1::Read_Main_Form_Size() {
    const int handle = FileStore.safe_open(kContext, ProgramDir + "MainFormSize.DAT", "rb");
    if (handle < 0) {
        MainSizeMode = 0;
        MainWidth = plat::Application::Instance().ScreenWidth();
        MainHeight = plat::Application::Instance().ScreenHeight();
        return;
    }
    FileStore.safe_read(kContext, &MainSizeMode, 4, 1, handle);
    FileStore.safe_read(kContext, &MainWidth, 4, 1, handle);
    FileStore.safe_read(kContext, &MainHeight, 4, 1, handle);
    FileStore.safe_close(handle);
}

void TForm1::Build_Status_Control_Pairs() {}

void TForm1::Initial_Layout(int width, int height) {
    // A zero or implausible size from the size file falls back to the screen size.
    if (width < 200 || height < 150 || width > 20000 || height > 20000) {
        width = plat::Application::Instance().ScreenWidth();
        height = plat::Application::Instance().ScreenHeight();
    }
    SetBounds(0, 0, width, height);
}

void TForm1::Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                                 int& second) {
    // Times before 2001 lie outside the defined range; they are shown as its first moment
    // rather than as garbage fields.
    if (s < 0) s = 0;
    const std::int32_t r = s % 86400;
    const std::int32_t days = (s - r) / 86400 + 1;
    hour = r / 3600;
    minute = (r / 60) % 60;
    second = r % 60;
    std::int32_t n = days / 365;
    std::int32_t d0 = n * 365 + n / 4;
    if (d0 >= days) {
        --n;
        d0 = n * 365 + n / 4;
    }
    year = 2001 + n;
    const std::int32_t q = days - d0;
    const int* length = year % 4 == 0 ? kLeapYear : kCommonYear;
    int c = length[0];
    int m = 0;
    while (c < q && m < 11) {
        ++m;
        c += length[m];
    }
    c -= length[m];
    month = m + 1;
    day = q - c;
}

std::int32_t TForm1::DateTime_to_Sec2001(int y, int month, int day, int hour, int minute, int second) {
    // Arithmetic in 64 bits, then cut to the 32-bit sample time: out-of-range fields must not
    // be undefined behaviour.
    std::int64_t s = static_cast<std::int64_t>(y - 1) * 31536000 + static_cast<std::int64_t>((y - 1) / 4) * 86400;
    const int* length = y % 4 == 0 ? kLeapYear : kCommonYear;
    const int months = std::clamp(month, 1, 12);
    for (int i = 0; i <= months - 2; ++i) s += static_cast<std::int64_t>(length[i]) * 86400;
    s += static_cast<std::int64_t>(day - 1) * 86400 + static_cast<std::int64_t>(hour) * 3600 +
         static_cast<std::int64_t>(minute) * 60 + second;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(s));
}

void TForm1::Set_Host_Clock(int year, int month, int day, int hour, int minute, int second) {
    plat::DateTimeParts t;
    t.Year = year;
    t.Month = month;
    t.Day = day;
    t.Hour = hour;
    t.Minute = minute;
    t.Second = second;
    plat::Clock::SetSystemUtc(t);  // a missing right leaves the clock as it was
}
