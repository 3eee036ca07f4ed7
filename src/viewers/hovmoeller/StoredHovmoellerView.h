// The body the three stored-file Hovmoeller windows share: "Load" reads a stored file into the
// window's own scan store, and the diagram shows the scans of a 3, 6, 12 or 24 hour window that
// the arrows step through the file, with its colour limits ("Auto"), normalisation (IWV, LWP:
// each scan by its own elevation), the window's obstacle azimuth ranges, the read-out under the
// pointer and the cuts into the cut window.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/hovmoeller/StoredScans.h"
#include "viewers/maps2d/HovmoellerDiagram.h"

namespace hovm {

// The controls of the window that the view fills or places its own in.
struct Stored_Frame {
    // The obstacle range edits (min, max of ranges 1 .. 3) and switch panels, which the
    // configuration file keeps, and the switches' states.
    std::array<plat::Edit*, 6> Ranges;
    std::array<plat::Panel*, 3> Switches;
    std::array<std::int32_t, 3>* On;
    plat::Panel* Base_Time;
    plat::Panel* Base_Date;
    plat::Control* Colour_Box;   // takes the colour limits
    plat::Control* Diagram_Box;  // takes the diagram
};

class Stored_View {
  public:
    Stored_View(plat::Form* form, Stored_Product product, const Stored_Frame& frame);

    // Reads a stored file into the store; empty when read, else the message shown.
    std::string Load(const std::string& path);
    // The scans of the window in view, oldest first.
    Scan_View Window() const;
    void Set_Range(int hours);
    // Steps the window one window's length toward newer (+1) or older (-1) scans.
    void Step(int direction);
    void Redraw();
    // The read-out text at (x, y) of the diagram; empty off the plot area.
    std::string Readout_At(int x, int y) const;
    // A press in a pick mode: the cut into the cut window. False when nothing opens.
    bool Cut_At(int x, int y);
    void Colour_Ranges();

    const Stored_Scans& Store() const { return store_; }
    int Range_Hours() const { return hours_; }
    std::size_t Last_Scan() const { return last_; }

    plat::Button LoadBut, Range3h, Range6h, Range12h, Range24h, UpBut, DownBut, TimeSeriesBut, AzScanBut;
    plat::Panel HvFileNamePn;
    plat::PaintBox DiagPB;
    plat::Label Label308, Label310;  // "Min IWV:", "Max IWV:"
    plat::Edit HvMin, HvMax;
    plat::CheckBox HvAutoColorScale;
    plat::CheckBox Norm;  // named IWVNorm, LWPNorm; the IRT viewer does not show it
    plat::Panel HvCurs;
    plat::OpenDialog OpenDialog1;

  private:
    void Place();
    void Show_Base_Time();
    void Apply_Limit(bool upper);
    void Apply_Range(int r, bool upper);
    Diagram_Settings Settings() const;
    plat::Form* form_;
    Stored_Product product_;
    Stored_Frame frame_;
    std::array<plat::Edit*, 6>& ranges_ = frame_.Ranges;
    std::array<plat::Panel*, 3>& switches_ = frame_.Switches;
    std::array<std::int32_t, 3>& on_ = *frame_.On;
    Stored_Scans store_;
    std::size_t last_ = 0;
    int hours_ = 3;
    double lo_, hi_;
    enum class Pick { None, Time_Series, Azimuth_Scan } pick_ = Pick::None;
    std::shared_ptr<plat::Bitmap> picture_;
};

}  // namespace hovm
