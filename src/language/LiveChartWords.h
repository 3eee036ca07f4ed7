// The main window's live charts draw their axis titles ("Time", "Frequency [GHz]") from the text
// table into their pictures; a language pass draws those axes again, so that the charts do not
// keep the old language's words until a new layout.
#pragma once

namespace language {

// Draws the live charts' axes again with the texts in force; nothing before the start's
// layout has drawn them.
void Redraw_Live_Chart_Words();

}  // namespace language
