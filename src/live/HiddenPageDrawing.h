// Live profiles are drawn only where they can be seen. The " Profiles" page and the thermodynamic
// diagram's page take a sample's pictures only while they are the page shown; a hidden page
// notes that it missed a sample and draws the newest one once, when it comes to be shown. The
// diagram's background (a picture of its own, the size of the page) waits the same way. What
// other parts read from the display step (dew points, the freezing level, the axis ranges, the
// diagram's stored profiles, the Tpp button) is still computed for every sample.
#pragma once

namespace plat {
class TabSheet;
}

namespace hidden_pages {

// Whether the page is the one the main window shows (false without a main window).
bool Profiles_Shown();
bool Diagram_Shown();
// A sample arrived that the hidden page did not draw.
void Profiles_Missed();
void Diagram_Missed();
// The main window's page change: a page that missed samples draws the newest one.
void Page_Shown(const plat::TabSheet* page);
// The diagram's picture is wanted although its page is hidden (a quicklook): the missed drawing
// is done now.
void Draw_Missed_Diagram();

}  // namespace hidden_pages
