/*
 * Turns the flag byte and retrieval number of a sample into short texts and puts them on the
 * panels of whichever monitor passes its Profile_Panels. Show_Profile_Sample calls the three text
 * functions for a sample, while Clear_Profile_Flags resets just the lamp, quality and reason. The
 * panel pointers are used without a null test, so a caller fills in those it needs.
 */
#include "live/profiles/ProfileMonitorPanels.h"

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/SampleTimeText.h"
#include "shell/TForm1.h"

namespace {

constexpr int Text_High = 297;          // "HIGH", "MEDIUM", "LOW"
constexpr int Text_Interference = 301;  // "external interference", "LWP too high", "channel failure"

}  // namespace

std::string Sample_Quality_Text(std::uint8_t flags) {
    static const char* const Classes[] = {"HIGH", "MEDIUM", "LOW"};
    // Flags 0x15 give q = 2, hence text 298 with "MEDIUM" as its fallback; the same byte gives
    // reason 2, "LWP too high".
    const int q = (flags >> 1) & 3;
    return q == 0 ? "----" : Chart_Text(Text_High + q - 1, Classes[q - 1]);
}

std::string Sample_Reason_Text(std::uint8_t flags) {
    static const char* const Reasons[] = {"external interference", "LWP too high", "channel failure"};
    const int r = (flags >> 3) & 3;
    return r == 0 ? "----" : Chart_Text(Text_Interference + r - 1, Reasons[r - 1]);
}

std::string Retrieval_Text(std::int32_t type) {
    static const char* const Methods[] = {"LR", "QR", "NN"};
    // The range test guards the array index, negative numbers included.
    return type >= 0 && type <= 2 ? Methods[type] : "";
}

void Show_Profile_Sample(const Profile_Panels& p, std::int32_t time, std::uint8_t flags,
                         std::int32_t fileCount, std::int32_t retrievalType) {
    p.Time->SetCaption(Sample_Time_Text(time));
    p.Date->SetCaption(Sample_Date_Text(time));
    // fileCount is a zero-based index here, so 0 shows as "1".
    p.Samples->SetCaption(Sprintf("%d", fileCount + 1));
    p.Rain->SetColor((flags & 1) ? plat::colors::Navy : plat::colors::Gray);
    p.Quality->SetCaption(Sample_Quality_Text(flags));
    p.Reason->SetCaption(Sample_Reason_Text(flags));
    const std::string method = Retrieval_Text(retrievalType);
    if (!method.empty()) p.Retrieval->SetCaption(method);
}

void Clear_Profile_Flags(const Profile_Panels& p) {
    p.Rain->SetColor(plat::colors::Gray);
    p.Quality->SetCaption("");
    p.Reason->SetCaption("");
}

void Readout_Header(plat::Memo& list, const std::string& title) {
    static const char* const Rule = "------------------------";
    list.AddLine(Rule);
    list.AddLine(title);
    list.AddLine(Rule);
}
