// The titles that show one word of a set by the state of what they show: the diagram page and
// box by the diagram type, the 24-hour boxes by their span, the IWV box by water vapour or wet
// delay, the attenuation box by dB or optical thickness; and the measurement definition's list
// of objects to track by their names. A pass stores the words; this shows the ones that fit now.
#pragma once

namespace language {

void Show_State_Titles();

}  // namespace language
