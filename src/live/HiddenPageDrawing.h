// Live charts are drawn only where they can be seen. The " Profiles" page, the thermodynamic
// diagram's page, the "2D-Maps" page and the "Housekeeping" page take a sample's pictures only
// while they are the page shown; a hidden page notes that it missed a sample and draws what it missed once,
// when it comes to be shown. The diagram's background (a picture of its own, the size of the page) waits the
// same way. What other parts read from the display step (dew points, the freezing level, the axis ranges, the
// diagram's stored profiles, the Tpp button, the housekeeping window and ranges and read-outs) is still
// computed for every sample. The housekeeping charts are drawn step by step while shown; hidden, they keep
// notes of what their pictures hold (hkd_charts::Note_Step) and draw the same picture from the history when
// shown. The "Attenuation" page's layout keeps its frames and axes for the page in the same way
// (ATNWindow::draw_missed_frames), and so does the stability chart of the diagram's page
// (STAWindow::draw_missed_chart), whose samples' drawing steps wait as notes as well; the
// attenuation samples are drawn as they come.
#pragma once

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
// A sample arrived that the hidden page did not draw.
void Profiles_Missed();
void Diagram_Missed();
void Housekeeping_Missed();
void Maps_Missed();
// The main window's page change: a page that missed samples draws the newest one.
void Page_Shown(const plat::TabSheet* page);
// The diagram's picture is wanted although its page is hidden (a quicklook): the missed drawing
// is done now.
void Draw_Missed_Diagram();
// A picture of the main window is read although its page may be hidden (a quicklook): what its
// page missed is drawn now.
void Picture_Wanted(const plat::Image* picture);

}  // namespace hidden_pages
