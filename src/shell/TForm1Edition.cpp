// The edition of the program: its marker file in the program directory, and the texts, icons
// and locks it brings to the main window and the web page window.
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Pictures.h"
#include "platform/Text1252.h"
#include "shell/EditionFile.h"
#include "shell/StartWindowState.h"
#include "shell/TForm1.h"
#include "shell/TInternetSite.h"

namespace {

// Reads the edition file through the file service, one byte per call.
class StoreBytes : public edition::ByteSource {
  public:
    explicit StoreBytes(int handle) : handle_(handle) {}
    bool AtEnd() override { return FileStore.safe_eof(handle_); }
    bool ReadByte(std::uint8_t& b) override {
        return FileStore.safe_read("Unit1 --> TForm1::get_new_line", &b, 1, 1, handle_);
    }
    void StepBack() override { FileStore.safe_seek(handle_, -1, 1); }

  private:
    int handle_;
};

}  // namespace

void TForm1::Detect_Edition() {
    const char* const context = "Unit1 --> TForm1::StartTimerTimer";
    for (int e = 1; e <= 2; ++e)
        if (FileStore.safe_exists(context, ProgramDir + edition::File_Name(e))) VendorIDFound = e;
}

void TForm1::Apply_Edition() {
    if (VendorIDFound == 0) return;
    Analyze_Vendor_ID();
    // An edition is one instrument model: the choice is locked and the master fixed to it.
    Configuration1.SetEnabled(false);
    ChangeInstr.SetEnabled(false);
    RAD.Radiometer_Type[0] = 3;
    Select_Instrument_Model();
}

void TForm1::get_new_line(std::string& line) {
    StoreBytes source(VendorFileHandle);
    line = edition::Read_Line(source);
}

void TForm1::Analyze_Vendor_ID() {
    const char* const context = "Unit1 --> TForm1::Analyze_Vendor_ID";
    const std::string name = edition::File_Name(VendorIDFound);
    if (name.empty()) return;
    VendorFileHandle = FileStore.safe_open(context, ProgramDir + name, "rb");
    if (VendorFileHandle < 0) return;
    std::string line, value;
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeySmallIcon, edition::MaxValue, value) &&
        FileStore.safe_exists(context, ProgramDir + value))
        Load_Vendor_Icon(ProgramDir + value);
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeyBmpIcon, edition::MaxValue, value) &&
        FileStore.safe_exists(context, ProgramDir + value) && InternetSite) {
        plat::Bitmap glyph;
        if (plat::LoadPictureFile(ProgramDir + value, glyph))
            plat::SetButtonGlyph(InternetSite->QWVBut, glyph);
    }
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeyVendorURL, std::string::npos, value))
        VendorURL = plat::Cp1252ToUtf8(value);
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeyRadiosondeURL, std::string::npos, value))
        RadiosondeURL = plat::Cp1252ToUtf8(value);
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeyModel, edition::MaxValue, value)) {
        VendorModel = plat::Cp1252ToUtf8(value);
        TextTable[224] = VendorModel + " Humidity- and Temperature-Profiler";
    }
    get_new_line(line);  // the start picture belongs to the about box
    get_new_line(line);
    if (edition::Value_Of(line, edition::KeyVendorName, edition::MaxValue, value)) {
        VendorName = plat::Cp1252ToUtf8(value);
        if (InternetSite) InternetSite->QWVBut.SetCaption(VendorName);
    }
    // An edition offers English and Chinese only, and one instrument model.
    for (plat::Action* a :
         {&Lang_Korean, &Lang_Spanish, &Lang_French, &Lang_German, &Lang_Italian, &ChangeInstr})
        a->SetEnabled(false);
    FileStore.safe_close(VendorFileHandle);
    VendorFileHandle = -1;
}

void TForm1::Load_Vendor_Icon(const std::string& iconFile) {
    start_window_state::Apply_Icon(iconFile);
}
