// What the windows do for the data-package, positioning and slave threads' views of the instrument.
#pragma once

void Register_Acquisition_Views();
