#include "live/profiles/ThermoDiagramDrawing.h"

#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"
#include "viewers/charts/TSkewT.h"

namespace thermo {

void Mark_Log(int place) {
    if (Form1) Form1->MathLocation = place;
}

void Mark_Pow(int place) {
    if (Form1) Form1->PowLocation = place;
}

void Report_Fault(int text) {
    if (Form1) Post_Message(Form1->TextTable[text]);
}

bool Fault(int text) {
    Report_Fault(text);
    return false;
}

// A diagram window not made yet has no image to draw on (and is not made for the question).
bool Diagram_Window_Image(const plat::Image& target) {
    const TSkewT* window = ::SkewT.existing();
    return window && &target == &window->SkewHidden;
}

std::int32_t Projection_Of(const plat::Image& target) {
    // The diagram window's working image has its own type; every other image is the main window's.
    if (Diagram_Window_Image(target)) return ::SkewT->Diagram_Type;
    return Form1 ? Form1->ThermoDiagramType : SkewT;
}

Pixel Pixel_On(plat::Image& target, double T, double p) {
    const Size size = Size_Of(target);
    if (Diagram_Window_Image(target)) {
        const skewt::Point at = skewt::Pixel_Of(::SkewT->Diagram_Type, T, p, size.W, size.H);
        return {at.X, at.Y};
    }
    return To_Pixel(Projection_Of(target), T, p, size);
}

Size Size_Of(plat::Image& image) {
    const plat::BitmapPtr picture = image.Picture();
    if (!picture) return {};
    return {picture->Width(), picture->Height()};
}

void Set_Pen(plat::Canvas& c, plat::Color color, int width, plat::PenStyle style) {
    c.Pen.Color = color;
    c.Pen.Width = width;
    c.Pen.Style = style;
    c.Pen.Mode = plat::PenMode::Copy;
}

void Set_Label_Font(plat::Canvas& c, plat::Color color, int height, int width, int escapement) {
    c.Font.Name = "Arial";
    c.Font.Height = height;
    c.Font.Width = width;
    c.Font.Weight = 400;
    c.Font.Escapement = escapement;
    c.Font.Color = color;
    c.OpaqueText = false;
}

}  // namespace thermo
