// The status fields that the configuration record and the group status over the network carry
// in one layout, packed by one routine: the housekeeping group (receiver and target
// temperatures, stabilities, housekeeping status, meteorological values, free flash memory,
// angles) and the GPS state.
#pragma once

#include "sim/Instrument.h"
#include "sim/SimFrame.h"

namespace sim {

void Pack_Status_Group(Packer& p, const ConfigReply& c);
void Pack_Gps_State(Packer& p, const ConfigReply& c);

}  // namespace sim
