// The application-size file "MainFormSize.DAT" read at start: any bytes give either the size
// kept in them, within the bounds the main window is laid out to, or the screen's size.
// Seeds: the files the "Application Size" dialog writes for the automatic and two fixed sizes.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "platform/Files.h"
#include "shell/TAppSize.h"

namespace {

constexpr int Screen_Width = 1920, Screen_Height = 1080;

std::string Path() {
    return fuzz::Program_Dir() + "MainFormSize.DAT";
}

void Write_Seeds() {
    const struct { int Mode; } modes[] = {{0}, {1}, {TAppSize::ModeCount - 1}};
    for (const auto& m : modes) {
        const TAppSize::SizeOption& o = TAppSize::Sizes[static_cast<std::size_t>(m.Mode)];
        const int width = m.Mode == 0 ? Screen_Width : o.width,
                  height = m.Mode == 0 ? Screen_Height : o.height;
        fuzz::Seed(std::string("size-") + o.name, fuzz::Packer().i32(m.Mode).i32(width).i32(height).data);
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data), size});
    const TAppSize::Kept_Size k = TAppSize::Start_Size(Path(), "fuzz", Screen_Width, Screen_Height);
    const bool screen = k.Mode == 0 && k.Width == Screen_Width && k.Height == Screen_Height;
    const bool bounded = k.Mode >= 0 && k.Mode < TAppSize::ModeCount && k.Width >= TAppSize::Smallest_Width &&
                         k.Width <= TAppSize::Largest_Side && k.Height >= TAppSize::Smallest_Height &&
                         k.Height <= TAppSize::Largest_Side;
    if (!screen && !bounded) std::abort();
    plat::fs::DeleteFile(Path());
    plat::fs::DeleteFile(fuzz::Program_Dir() + "FileAccessErrors.LOG");
}

}  // namespace

const fuzz::Registration Registered{{"application_size", fuzz::Windows::None, Write_Seeds, Run}};
