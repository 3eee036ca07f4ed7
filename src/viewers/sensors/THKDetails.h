// The "Monitored Housekeeping Data" window: the groups of housekeeping data the instrument is to
// deliver and record, one bit of HKD_Mask each. The window only edits the mask; the measurement
// definition carries it to the instrument and the configuration file keeps it between runs.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

// Bits 0 .. 5: the record groups of a housekeeping file, one check box each. Higher bits have no
// box and are kept as they come.
namespace hkd_mask {
constexpr std::int32_t GPS_Position = 0x01;
constexpr std::int32_t System_Temperatures = 0x02;
constexpr std::int32_t Receiver_Stability = 0x04;
constexpr std::int32_t Flash_Capacity = 0x08;
constexpr std::int32_t Product_Quality = 0x10;
constexpr std::int32_t Status_Flags = 0x20;
constexpr std::int32_t Default = 0x36;
// Marks, in a stored definition, that the housekeeping product is recorded; never part of the mask.
constexpr std::int32_t Recorded = 0x10000000;
constexpr std::int32_t Value_Bits = 0x0FFFFFFF;
}  // namespace hkd_mask

// The definition word of the housekeeping product: the mask with the recorded mark, or 0.
std::int32_t HKD_Definition_Word(std::int32_t mask, bool recorded);

class THKDetails : public plat::Form {
  public:
    THKDetails();

    std::int32_t HKD_Mask = hkd_mask::Default;

    plat::CheckBox GPSPosition{this, "GPS Position"};
    plat::CheckBox HKSystemTemp{this, "System Temperatures"};
    plat::CheckBox RecStability{this, "Thermal Receiver Stability"};
    plat::CheckBox FlashCap{this, "Remaining Flash Memory Capacity"};
    plat::CheckBox ProductQual{this, "Product Quality Flags"};
    plat::CheckBox StatusFlags{this, "Status Flags"};
    plat::Button BitBtn5{this, "?"};

    void FormCreate();
    void FormShow();
    void BitBtn5Click();

  private:
    // The boxes in bit order.
    plat::CheckBox* Box(int bit);
    void Box_Click(int bit);
};

extern THKDetails* HKDetails;
