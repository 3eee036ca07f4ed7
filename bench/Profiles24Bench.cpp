// A full redraw of a 24-hour panel: 721 two-minute columns of 93 levels (a temperature field with
// a nocturnal inversion, a daily cycle and waves aloft) with 27 iso-line levels, drawn at the size
// the temperature panel has on a 1920 x 1080 main window: the colour field, its iso-lines and
// labels and the frame, as the panel's background thread draws it. Beside it contourpy (Debian's
// python3-contourpy) computing only the lines of the same field and levels, the field handed to
// it beforehand and not timed; without contourpy it says so and leaves that row out. Prints the
// best of several rounds of each. Run by hand from a Release build; it is no test.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "OneDay.h"
#include "ProgramSandbox.h"
#include "PythonReference.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/PanelField.h"

namespace {

constexpr int Rounds = 5;
constexpr int Columns = 721, Levels = 93, Contour_Levels = 27, Step = 120;
constexpr std::int32_t DayStart = 757382400;  // 2025-01-01 00:00:00

std::int32_t Altitude(int j) {
    return j < 40 ? 50 * j : 2000 + (j - 40) * 8000 / (Levels - 41);
}

float Temperature(double a, int i) {
    return bench_day::Profile_Temperature(a, i * Step / 3600.0);
}

p24::Panel_Snapshot Day_Of_Columns() {
    p24::Panel_Snapshot s;
    for (int i = 0; i < Columns; ++i) {
        s.Times.push_back(DayStart + Step * i);
        s.Level_Counts.push_back(Levels);
        for (int j = 0; j < p24::Max_Levels; ++j) {
            const std::int32_t a = j < Levels ? Altitude(j) : 0;
            s.Heights.push_back(a);
            s.Values.push_back(j < Levels ? Temperature(a, i) : 0.0f);
        }
    }
    return s;
}

// The field as contourpy takes it: the times, the heights, then the values level by level.
void Write_Field(const std::string& path, const p24::Panel_Snapshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    for (std::int32_t t : s.Times) {
        const double v = t;
        std::fwrite(&v, 8, 1, f);
    }
    for (int j = 0; j < Levels; ++j) {
        const double v = Altitude(j);
        std::fwrite(&v, 8, 1, f);
    }
    for (int j = 0; j < Levels; ++j)
        for (int i = 0; i < Columns; ++i) {
            const double v =
                s.Values[static_cast<std::size_t>(i) * p24::Max_Levels + static_cast<std::size_t>(j)];
            std::fwrite(&v, 8, 1, f);
        }
    std::fclose(f);
}

constexpr const char* Contour_Script = R"(
path, nx, ny = sys.argv[1], *map(int, sys.argv[2:4])
levels = [float(v) for v in sys.argv[4:]]
a = np.fromfile(path, dtype="<f8")
x, y, z = a[:nx], a[nx:nx + ny], a[nx + ny:].reshape(ny, nx)
def run():
    gen = contourpy.contour_generator(x, y, z)
    for level in levels:
        gen.lines(level)
)";

}  // namespace

int main(int argc, char** argv) {
    const std::string root = bench_day::Start_Program_In_Temp(argc, argv);
    if (root.empty()) return 2;
    Form1->Layout_Panels(1920, 1080);
    p24::Panel_Settings settings;
    settings.Kind = p24::TP;
    settings.Width = Form1->TPPB.Width();
    settings.Height = Form1->TPPB.Height();
    settings.Colour_Min = 250;
    settings.Colour_Max = 300;
    settings.Alt_Min = 0;
    settings.Alt_Max = 10000;
    for (int k = 0; k < Contour_Levels; ++k) settings.Levels.push_back(232.0 + 2.5 * k);
    settings.Make_Usable(250, 300);
    const p24::Panel_Snapshot s = Day_Of_Columns();
    const std::int32_t axis = p24::Axis_Start(s.Times.front());

    plat::Image32 picture(settings.Width, settings.Height);
    const double redraw = bench_ref::Best_Seconds(Rounds, [&] {
        plat::Canvas c(&picture);
        p24::Draw_Panel_Field(c, s, settings, axis);
        return true;
    });
    const std::string field = root + "/panel-field.f64";
    Write_Field(field, s);
    std::string arguments = field + " " + std::to_string(Columns) + " " + std::to_string(Levels);
    for (double v : settings.Levels) arguments += " " + std::to_string(v);
    const double contourpy = bench_ref::Python_Seconds(
        "contourpy", root, "import numpy as np\nimport contourpy", Contour_Script, arguments, Rounds);
    std::printf("24-hour panel, %d columns x %d levels, %zu iso-line levels, picture %d x %d, best of %d\n",
                Columns, Levels, settings.Levels.size(), settings.Width, settings.Height, Rounds);
    std::printf("full panel redraw:                 %8.1f ms\n", redraw * 1e3);
    if (contourpy > 0)
        std::printf("contourpy, iso-lines alone:        %8.1f ms  (redraw %.1f x faster)\n", contourpy * 1e3,
                    contourpy / redraw);

    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    plat::fs::RemoveTree(root);
    return redraw > 0 ? 0 : 1;
}
