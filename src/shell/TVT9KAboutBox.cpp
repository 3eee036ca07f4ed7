#include "shell/TVT9KAboutBox.h"

#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Text1252.h"
#include "shell/EditionFile.h"

TVT9KAboutBox* VT9KAboutBox = nullptr;

namespace {

// The short names of the supported instruments, one per model label; the first is the model
// an edition renames.
constexpr const char* kModelNames[18] = {
    "QWV-KOLVAR",      "QWV-FENDRA",  "QWV-SUMRIX",      "QWV-15-90",      "QWV-LKOLVAR",    "QWV-150-90",
    "QWV-36-90",       "QWV-LWP",     "QWV-LWP-U90",     "QWV-BRINDO",     "QWV-VESK-KV",    "QWV-VESK-183",
    "QWV-VESK-119-90", "QWV-TIP-225", "QWV-TIP-225-340", "QWV-LWP-U72-82", "QWV-LWP-FENDRA", "QWV-LSUMRIX"};

constexpr const char* kFooter[3] = {"Radiometer host software of QWV Radiometers",
                                    "QWV Radiometers - TELVOR Edition", "QWV Radiometers - PELVO Edition"};

plat::Font Text_Font(int pixels, bool bold, plat::Color color = plat::colors::Navy) {
    plat::Font f;
    f.Name = "Arial";
    f.Height = -pixels;
    f.SetBold(bold);
    f.Color = color;
    return f;
}

// Reads the edition file byte by byte straight from the disk: the about box runs before the
// file service's log has a program directory to write to.
class FileBytes : public edition::ByteSource {
  public:
    explicit FileBytes(int handle) : handle_(handle) {}
    bool AtEnd() override { return plat::file::Position(handle_) >= plat::file::Size(handle_); }
    bool ReadByte(std::uint8_t& b) override {
        std::size_t got = 0;
        int error = 0;
        return plat::file::Read(handle_, &b, 1, &got, &error) && got == 1;
    }
    void StepBack() override { plat::file::Seek(handle_, -1, 1); }

  private:
    int handle_;
};

bool Can_Open(const std::string& path) {
    int error = 0;
    const int h = plat::file::Open(path, plat::OpenMode::Read, &error);
    if (h < 0) return false;
    plat::file::Close(h);
    return true;
}

// Puts a label's top-left corner at a point; the label takes the size of its text in its font
// when the box is first shown (or its size is first asked for): the box is made at the start,
// where measuring its texts would cost every start the time of fonts it may never show.
void Place_Label(plat::Label& label, int left, int top) {
    label.SetAutoSize(true);
    label.SetBounds(left, top, 0, 0);
}

// A picture file that cannot be read leaves the picture as it was.
void Load_Picture(plat::Image& image, const std::string& path) {
    auto picture = std::make_shared<plat::Bitmap>();
    if (plat::LoadPictureFile(path, *picture)) image.SetPicture(picture);
}

}  // namespace

TVT9KAboutBox::TVT9KAboutBox()
    : Panel1(this),
      ProductName(&Panel1, "Orlenta"),
      Version(&Panel1, "Version"),
      Footer(&Panel1, kFooter[0]),
      Comments(&Panel1, "Supported Instruments: "),
      QWV(&Panel1, kModelNames[0]),
      Label18(&Panel1, "Press <ESC> to"),
      Label19(&Panel1, "edit CFG settings"),
      Image4(&Panel1),
      Pic1(&Panel1),
      Pic2(&Panel1),
      Pic3(&Panel1),
      Pic4(&Panel1),
      FullPic(&Panel1) {
    SetCaption("QWV Radiometers");
    SetBorderStyle(plat::BorderStyle::None);
    SetStayOnTop(true);
    SetPosition(plat::FormPosition::DesktopCenter);
    SetClientSize(655, 447);
    SetColor(plat::colors::Cream);
    Panel1.SetBounds(0, 0, 655, 447);
    Panel1.SetColor(plat::colors::Cream);

    Image4.SetBounds(12, 10, 33, 40);
    ProductName.SetFont(Text_Font(28, true));
    Place_Label(ProductName, 56, 12);
    Version.SetFont(Text_Font(13, false));
    Place_Label(Version, 58, 50);
    // The four pictures in two rows of two, and the full picture over their area.
    const int picLeft = 12, picTop = 74, picW = 240, picH = 180;
    plat::Image* pics[] = {&Pic1, &Pic2, &Pic3, &Pic4};
    for (int k = 0; k < 4; ++k)
        pics[k]->SetBounds(picLeft + (k % 2) * (picW + 1), picTop + (k / 2) * (picH + 0), picW, picH);
    FullPic.SetBounds(picLeft, picTop, 481, 360);
    FullPic.SetStretch(true);
    FullPic.Hide();

    Comments.SetFont(Text_Font(13, true));
    Place_Label(Comments, 488, 74);
    QWV.SetFont(Text_Font(11, false));
    Place_Label(QWV, 492, 94);
    for (int k = 1; k <= 17; ++k) {
        Label[k] = std::make_unique<plat::Label>(&Panel1, kModelNames[k]);
        Label[k]->SetFont(Text_Font(11, false));
        Place_Label(*Label[k], 492, 94 + 17 * k);
    }
    Label18.SetFont(Text_Font(11, false, plat::colors::Maroon));
    Place_Label(Label18, 488, 402);
    Label19.SetFont(Text_Font(11, false, plat::colors::Maroon));
    Place_Label(Label19, 488, 416);
    Footer.SetFont(Text_Font(12, false));
    Place_Label(Footer, 12, 420);
    OnClose = [this](plat::CloseAction& action) { FormClose(action); };
}

void TVT9KAboutBox::FormClose(plat::CloseAction& action) {
    action = plat::CloseAction::Free;
    if (VT9KAboutBox == this) VT9KAboutBox = nullptr;
}

std::string TVT9KAboutBox::get_new_line() {
    FileBytes source(editionHandle_);
    return edition::Read_Line(source);
}

void TVT9KAboutBox::Apply_Edition() {
    std::string dir = plat::fs::CurrentDirectory();
    if (dir.empty() || dir.back() != '/') dir += '/';
    for (int e = 1; e <= 2; ++e) {
        if (!Can_Open(dir + edition::File_Name(e))) continue;
        for (int k = 1; k <= 17; ++k) Label[k]->Hide();
        for (plat::Image* p : {&Pic1, &Pic2, &Pic3, &Pic4}) p->Hide();
        FullPic.Show();
        Footer.SetCaption(kFooter[e]);
        EditionFound = e;
    }
    if (EditionFound) {
        int error = 0;
        editionHandle_ =
            plat::file::Open(dir + edition::File_Name(EditionFound), plat::OpenMode::Read, &error);
        if (editionHandle_ >= 0) {
            std::string value;
            get_new_line();
            if (edition::Value_Of(get_new_line(), edition::KeyBmpIcon, edition::MaxValue, value) &&
                Can_Open(dir + value))
                Load_Picture(Image4, dir + value);
            get_new_line();
            get_new_line();
            if (edition::Value_Of(get_new_line(), edition::KeyModel, edition::MaxValue, value))
                QWV.SetCaption(plat::Cp1252ToUtf8(value));
            if (edition::Value_Of(get_new_line(), edition::KeyStartPicture, edition::MaxValue, value) &&
                Can_Open(dir + value))
                Load_Picture(FullPic, dir + value);
            plat::file::Close(editionHandle_);
            editionHandle_ = -1;
        }
    }
    Version.SetCaption("Version: 8.42");
}
