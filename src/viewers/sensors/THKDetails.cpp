/*
 * Edits HKD_Mask through six check boxes without a confirm step: a click writes that box's bit
 * into the mask at once. The constructor binds the mask to its configuration field before
 * FormCreate sets the default, and FormShow later copies the mask, as it then stands, into the
 * boxes. HKD_Definition_Word needs no window and works from its arguments alone.
 */
#include "viewers/sensors/THKDetails.h"

#include "files/ConfigurationFields.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"

THKDetails* HKDetails = nullptr;

namespace {
constexpr int Client_Width = 242, Client_Height = 198;
constexpr int Group_Count = 6;
constexpr std::size_t Help_Caption_Text = 621;  // "Housekeeping Data"
}  // namespace

std::int32_t HKD_Definition_Word(std::int32_t mask, bool recorded) {
    // Mask 0x36 gives 0x10000036; a recorded product with an empty mask still differs from an
    // unrecorded one, which is 0.
    return recorded ? (mask | hkd_mask::Recorded) : 0;
}

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<HKDetails, &THKDetails::HKD_Mask>(Config_Id::HKDetails_HKD_Mask),
    });
}

}  // namespace

THKDetails::THKDetails() {
    Bind_Configuration_Settings();
    SetCaption("Monitored Housekeeping Data");
    SetBorderStyle(plat::BorderStyle::Single);
    SetBounds(402, 306, Client_Width, Client_Height);
    SetClientSize(234, 171);
    plat::Font bold;
    bold.Name = "Arial";
    bold.Height = -11;
    bold.Weight = 700;
    SetFont(bold);
    plat::Font regular = bold;
    regular.Weight = 400;
    for (int bit = 0; bit < Group_Count; ++bit) {
        plat::CheckBox* box = Box(bit);
        box->SetFont(regular);
        box->SetBounds(16, 16 + 24 * bit, 185, 17);
        // Default 0x36 ticks bits 1, 2, 4 and 5. The click handler is attached afterwards.
        box->SetChecked((hkd_mask::Default >> bit) & 1);
        box->OnClick = [this, bit] { Box_Click(bit); };
    }
    BitBtn5.SetBounds(204, 13, 22, 22);
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    OnShow = [this] { FormShow(); };
    FormCreate();
}

plat::CheckBox* THKDetails::Box(int bit) {
    // The order must follow the bit values in hkd_mask; the index is not checked.
    plat::CheckBox* const boxes[Group_Count] = {&GPSPosition, &HKSystemTemp, &RecStability,
                                                &FlashCap,    &ProductQual,  &StatusFlags};
    return boxes[bit];
}

void THKDetails::FormCreate() {
    HKD_Mask = hkd_mask::Default;
}

void THKDetails::FormShow() {
    // Old limits are lifted first, or they could hold back the resize.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(Client_Width, Client_Height);
    SetConstraints(Width(), Height(), Width(), Height());
    // Checking a box in code runs its click handler, which sets the same bit again.
    for (int bit = 0; bit < Group_Count; ++bit) Box(bit)->SetChecked((HKD_Mask >> bit) & 1);
}

void THKDetails::Box_Click(int bit) {
    const std::int32_t value = std::int32_t{1} << bit;
    if (Box(bit)->Checked())
        HKD_Mask |= value;
    else
        HKD_Mask &= ~value;
}

void THKDetails::BitBtn5Click() {
    if (!Form1) return;
    if (HelpWin) HelpWin->SetCaption(Form1->TextTable[Help_Caption_Text]);
    Form1->DisplayHelp("Housekeeping_Data_Structure.rtf");
}
