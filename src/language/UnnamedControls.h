// Controls that a window builds at run time, in lists or parts of its own, carry no member name
// the section tables could reach. Each such caption still shows the English default of its
// entry: it takes the name that the entry gives for that window and that reaches nothing yet.
#pragma once

namespace plat {
class Form;
}

namespace language {

// Names the unnamed captions of the window (of every window made so far when null) after the
// entries whose names reach nothing there. Run while the windows show their built-in texts.
void Name_Unnamed_Controls(plat::Form* only = nullptr);

}  // namespace language
