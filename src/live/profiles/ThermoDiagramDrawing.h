// What the thermodynamic-diagram routines share: the projection of the image a routine draws
// on, the canvas lock tried without waiting, pens and label fonts.
#pragma once

#include "live/profiles/ThermoDiagramProjection.h"
#include "platform/Controls.h"

namespace thermo {

// The main window's location codes, written before a logarithm or a power, and the report of a
// floating-point fault with the text table's message.
void Mark_Log(int place);
void Mark_Pow(int place);
void Report_Fault(int text);
// Reports the fault and answers false.
bool Fault(int text);
// The text table's messages of the guarded routines.
constexpr int Fault_get_P_from_Y = 400, Fault_MoveMouse = 401, Fault_draw_level = 406, Fault_draw_Tpp = 407,
              Fault_Draw_TDD = 408;

// The projection shown by the window an image belongs to: the main window's choice.
std::int32_t Projection_Of(const plat::Image& target);

// Size of an image's picture.
Size Size_Of(plat::Image& image);

// True for the diagram window's working image, which has its own type and coordinates.
bool Diagram_Window_Image(const plat::Image& target);
// The pixel of (T, p) on an image in the coordinates of the window it belongs to: the diagram
// window's own for its working image, the main window's projection for every other.
Pixel Pixel_On(plat::Image& target, double T, double p);

inline plat::Point Point_Of(Pixel p) {
    return {p.X, p.Y};
}

// The canvas lock of an image, tried once; a busy canvas is not drawn on.
class Canvas_Try {
  public:
    explicit Canvas_Try(plat::Image& image) : canvas_(image.Canvas()), held_(canvas_.TryLock()) {}
    ~Canvas_Try() {
        if (held_) canvas_.Unlock();
    }
    Canvas_Try(const Canvas_Try&) = delete;
    Canvas_Try& operator=(const Canvas_Try&) = delete;
    bool Held() const { return held_; }
    plat::Canvas& Canvas() { return canvas_; }

  private:
    plat::Canvas& canvas_;
    bool held_;
};

void Set_Pen(plat::Canvas& c, plat::Color color, int width = 1, plat::PenStyle style = plat::PenStyle::Solid);

// Text of the labels: "Arial" of the given height and width, rotated by escapement (tenths of
// a degree counter-clockwise), written without background.
void Set_Label_Font(plat::Canvas& c, plat::Color color, int height, int width, int escapement);

}  // namespace thermo
