// The sample panels beside a live profile monitor and the texts they show: time and date of the
// newest sample (with the time reference), the samples stored in the file period, the rain lamp,
// the quality class and its reason, and the retrieval method. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"

struct Profile_Panels {
    plat::Panel* Time = nullptr;
    plat::Panel* Date = nullptr;
    plat::Panel* Samples = nullptr;
    plat::Panel* Rain = nullptr;
    plat::Panel* Retrieval = nullptr;
    plat::Panel* Quality = nullptr;
    plat::Panel* Reason = nullptr;
};

// "----" for quality class 0 (bits 1-2 of a sample flag byte), else the text table's "HIGH",
// "MEDIUM" or "LOW"; the reason (bits 3-4) likewise.
std::string Sample_Quality_Text(std::uint8_t flags);
std::string Sample_Reason_Text(std::uint8_t flags);
// "LR", "QR" or "NN"; empty for another method.
std::string Retrieval_Text(std::int32_t type);

// Shows a sample: its time and date, fileCount + 1 samples, the rain lamp navy when bit 0 of the
// flags is set (else grey), quality and reason; a retrieval type outside the three leaves its
// panel as it was. The time, date and sample panels are repainted at once.
void Show_Profile_Sample(const Profile_Panels& p, std::int32_t time, std::uint8_t flags,
                         std::int32_t fileCount, std::int32_t retrievalType);
// No sample: a grey rain lamp and empty quality and reason panels.
void Clear_Profile_Flags(const Profile_Panels& p);

// The heading of a block in a monitor's read-out list: the title between two rules.
void Readout_Header(plat::Memo& list, const std::string& title);
