// Live charts are drawn only where they can be seen. The " Profiles" page, the thermodynamic
// diagram's page, the "2D-Maps" page and the "Housekeeping" page take a sample's pictures only
// while they are the page shown; a hidden page notes that it missed a sample and draws what it missed once,
// when it comes to be shown. The diagram's background (a picture of its own, the size of the page) waits the
// same way. What other parts read from the display step (dew points, the freezing level, the axis ranges, the
// diagram's stored profiles, the Tpp button, the housekeeping window and ranges and read-outs) is still
// computed for every sample. The housekeeping charts are drawn step by step while shown; hidden, they keep
// notes of what their pictures hold (hkd_charts::Note_Step) and draw the same picture from the history when
// shown. The "Attenuation" page's layout keeps its frames and axes for the page in the same way
// (ATNWindow::draw_missed_frames); the attenuation samples' charts are drawn as they come. One note list per
// picture (Note_Drawing) keeps the drawing steps of a hidden page in order, drawn when the page is
// shown, a quicklook reads the picture or the picture is resized: the charts of the "Time Series"
// and "24 Hour History" pages (IWV, LWP, the surface sensors, the cloud base), the stability chart
// of the diagram's page (its frames and each step of its display thread, noted on its chart's
// picture for all three of its pictures) and the attenuation spectrum window (its start's wipe and
// axes, and its samples' curves, of which only the newest waits). The 24-hour contour panels take no drawing
// step from a sample: their histories are only filled, and their pictures are cleared by a layout; the
// start's (and a full redraw's) frames, axes and legends of those panels wait for a hidden "24 Hour
// History" page in the same way, drawn when it is shown or one of their pictures is read or drawn on.
// The Hovmoeller diagrams of the "2D-Maps" page take each scan as it comes (their plot threads
// draw it); the new pictures a layout gives them wait, on a hidden page, until it is shown or read,
// and are drawn then on the main thread.
#pragma once

#include <functional>

namespace plat {
class Image;
class TabSheet;
}  // namespace plat

namespace hidden_pages {

// Whether the page is the one the main window shows (false without a main window).
bool Profiles_Shown();
bool Diagram_Shown();
bool Housekeeping_Shown();
bool Maps_Shown();
bool Attenuation_Shown();
bool Time_Series_Shown();
bool History_Shown();  // the "24 Hour History" page
// A sample arrived that the hidden page did not draw.
void Profiles_Missed();
void Diagram_Missed();
void Housekeeping_Missed();
void Maps_Missed();
// A picture of the " Profiles" page drawn by painter now while the page is shown; hidden, the
// painter runs with the picture held (what it computes is done, nothing is drawn) and waits to
// draw until the page is shown, the picture is read or drawn on. Answers whether it waits.
bool Draw_Profiles_Picture(plat::Image& picture, const std::function<void()>& painter);
// While alive and the page is hidden (and held is set), the page's pictures take no drawing: for
// drawing that a clear of every monitor covers next.
class Profiles_Held {
  public:
    explicit Profiles_Held(bool held);
    ~Profiles_Held();
    Profiles_Held(const Profiles_Held&) = delete;
    Profiles_Held& operator=(const Profiles_Held&) = delete;

  private:
    bool held_ = false;
};
// The main window's page change: a page that missed samples draws the newest one.
void Page_Shown(const plat::TabSheet* page);
// The diagram's picture is wanted although its page is hidden (a quicklook): the missed drawing
// is done now.
void Draw_Missed_Diagram();
// A picture of the main window is read although its page may be hidden (a quicklook): what its
// page missed is drawn now.
void Picture_Wanted(const plat::Image* picture);

// What the attenuation spectrum window left waiting (notes on its picture) is drawn now.
void Draw_Waiting_Attenuation_Spectrum();

}  // namespace hidden_pages
