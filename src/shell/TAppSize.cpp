#include "shell/TAppSize.h"

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TAppSize> AppSize{"AppSize"};

const std::array<TAppSize::SizeOption, TAppSize::ModeCount> TAppSize::Sizes = {{
    {"AppSizeAuto", "Automatic", 0, 0},
    {"AppSize1024x768", "1024 x 768", 1024, 768},
    {"AppSize1152x768", "1152 x 768", 1152, 768},
    {"AppSize1280x720", "1280 x 720", 1280, 720},
    {"AppSize1280x768", "1280 x 768", 1280, 768},
    {"AppSize1280x800", "1280 x 800", 1280, 800},
    {"AppSize1280x854", "1280 x 854", 1280, 854},
    {"AppSize1280x960", "1280 x 960", 1280, 960},
    {"AppSize1280x1024", "1280 x 1024", 1280, 1024},
    {"AppSize1366x768", "1366 x 768", 1366, 768},
    {"AppSize1400x1050", "1400 x 1050", 1400, 1050},
    {"AppSize1440x900", "1440 x 900", 1440, 900},
    {"AppSize1440x960", "1440 x 960", 1440, 960},
    {"AppSize1600x1200", "1600 x 1200", 1600, 1200},
    {"AppSize1680x1050", "1680 x 1050", 1680, 1050},
    {"AppSize1920x1080", "1920 x 1080", 1920, 1080},
    {"AppSize1920x1200", "1920 x 1200", 1920, 1200},
    {"AppSize2048x1080", "2048 x 1080", 2048, 1080},
    {"AppSize2048x1536", "2048 x 1536", 2048, 1536},
    {"AppSize2560x1600", "2560 x 1600", 2560, 1600},
    {"AppSize2560x2048", "2560 x 2048", 2560, 2048},
    {"AppSize1600x900", "1600 x 900", 1600, 900},
}};

TAppSize::TAppSize()
    : AppSize(this, "Select a Size (W x H)"), OKBut(this, "&Apply"), QuitBut(this, "&Close") {
    SetCaption("Application Size");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetClientSize(241, 261);
    AppSize.SetBounds(8, 4, 225, 216);
    for (int mode = 0; mode < ModeCount; ++mode) {
        auto& b = SizeButton[mode];
        b = std::make_unique<plat::RadioButton>(&AppSize, Sizes[mode].caption);
        b->SetName(Sizes[mode].name);
        b->SetBounds(10 + (mode / 11) * 108, 18 + (mode % 11) * 17, 104, 17);
    }
    SizeButton[0]->SetChecked(true);
    OKBut.SetBounds(24, 228, 90, 25);
    QuitBut.SetBounds(128, 228, 90, 25);
    OKBut.OnClick = [this] { OKButClick(); };
    QuitBut.OnClick = [this] { QuitButClick(); };
    OnShow = [this] { FormShow(); };
}

std::optional<TAppSize::Kept_Size> TAppSize::Kept_Size_Of(std::string_view bytes) {
    if (bytes.size() < 12) return std::nullopt;
    auto at = [&](std::size_t offset) {
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = u << 8 | static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
        return static_cast<std::int32_t>(u);
    };
    const Kept_Size k{at(0), at(4), at(8)};
    if (k.Mode < 0 || k.Mode >= ModeCount) return std::nullopt;
    if (k.Width < Smallest_Width || k.Width > Largest_Side) return std::nullopt;
    if (k.Height < Smallest_Height || k.Height > Largest_Side) return std::nullopt;
    return k;
}

TAppSize::Kept_Size TAppSize::Start_Size(const std::string& path, const char* context, int screenWidth,
                                         int screenHeight) {
    const Kept_Size screen{0, screenWidth, screenHeight};
    const int handle = FileStore.safe_open(context, path, "rb");
    if (handle < 0) return screen;
    char record[12] = {};
    const std::int64_t size = FileStore.safe_size(handle);
    const bool read = size >= 12 && FileStore.safe_read(context, record, sizeof record, 1, handle);
    FileStore.safe_close(handle);
    const std::optional<Kept_Size> kept =
        read ? Kept_Size_Of(std::string_view(record, sizeof record)) : std::nullopt;
    if (kept) return *kept;
    FileStore.log_file_event(
        path, "",
        Sprintf("Not taken: the window size kept here is cut short or outside %d x %d to %d x %d pixels; "
                "the screen's size is used",
                Smallest_Width, Smallest_Height, Largest_Side, Largest_Side),
        context);
    return screen;
}

void TAppSize::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(241, 261);
    SetConstraints(Width(), Height(), Width(), Height());
    if (Form1 && Form1->MainSizeMode >= 0 && Form1->MainSizeMode < ModeCount)
        SizeButton[Form1->MainSizeMode]->SetChecked(true);
    const plat::Application& app = plat::Application::Instance();
    Mark_Screen_Size(app.ScreenWidth(), app.ScreenHeight());
}

void TAppSize::Mark_Screen_Size(int screenWidth, int screenHeight) {
    // A mark from an earlier showing on another screen is taken away again.
    for (int mode = 1; mode < ModeCount; ++mode) {
        plat::Font f = SizeButton[mode]->GetFont();
        const bool fits = Sizes[mode].width == screenWidth && Sizes[mode].height == screenHeight;
        f.Color = fits ? plat::colors::Red : plat::colors::WindowText;
        SizeButton[mode]->SetFont(f);
    }
}

void TAppSize::OKButClick() {
    if (!Form1) return;
    const plat::Application& app = plat::Application::Instance();
    for (int mode = 0; mode < ModeCount; ++mode) {
        if (!SizeButton[mode]->Checked()) continue;
        Form1->MainSizeMode = mode;
        Form1->MainWidth = mode == 0 ? app.ScreenWidth() : Sizes[mode].width;
        Form1->MainHeight = mode == 0 ? app.ScreenHeight() : Sizes[mode].height;
    }
    Close();
    const char* const context = "ApplicationSize --> TAppSize::OKButClick";
    const int handle = FileStore.safe_open(context, Form1->ProgramDir + "MainFormSize.DAT", "w+b");
    if (handle >= 0) {
        // The three values in one write: a failing write leaves no record cut between them.
        const std::int32_t record[3] = {Form1->MainSizeMode, Form1->MainWidth, Form1->MainHeight};
        FileStore.safe_write(context, record, sizeof record, 1, handle);
        FileStore.safe_close(handle);
    }
    Form1->Layout_Panels(Form1->MainWidth, Form1->MainHeight);
}
