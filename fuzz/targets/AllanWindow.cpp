// The stability window's "Load Data File": any bytes as an ALN file, read, evaluated and drawn
// for each of its channels, the Allan and the standard deviation. A file the window takes is one
// the run's writer could have written: written again, it reads as the same records.
// Seeds: stability runs of one, several and the most channels, short and long, evenly spaced and
// with gaps, written by the run's own writer, and the live display's staging file.
#include <bit>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "viewers/charts/AllanEvaluation.h"
#include "viewers/charts/TAllan.h"

namespace {

std::string Path() {
    return fuzz::Program_Dir() + "FUZZ.ALN";
}

template <class T>
bool Same_Bits(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

void Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data), size});
    TAllan& a = *Allan;
    a.Show();
    if (a.Display_Allan_Variance_From_File(Path())) {
        const allan::Aln_Data& d = a.Data;
        allan::Aln_Data again;
        std::string why;
        if (!allan::Parse_Aln(allan::Aln_Bytes(d), again, why) || again.Name != d.Name ||
            again.Target != d.Target || !Same_Bits(again.Frequencies, d.Frequencies) ||
            again.Times != d.Times || !Same_Bits(again.Brightness, d.Brightness) ||
            !Same_Bits(again.Load, d.Load))
            std::abort();
        for (int c = 0; c < a.AllanFreqs.ItemCount(); ++c) {
            a.AllanFreqs.SetItemIndex(c);
            a.StdDev.SetChecked(c % 2 == 1);
            a.AllDev.SetChecked(c % 2 == 0);
            a.Draw_Diagrams();
        }
    }
    a.Close();
    plat::fs::DeleteFile(Path());
}

allan::Aln_Data Run_Of(int channels, int records, int spacing, bool gaps, std::uint8_t target) {
    allan::Aln_Data d;
    d.Target = target;
    d.Name = "SIMULATED RADIOMETER";
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.25f);
    for (int j = 0; j < channels; ++j) d.Frequencies.push_back(22.24f + 0.8f * static_cast<float>(j));
    std::int32_t t = 760000000;
    for (int i = 0; i < records; ++i) {
        t += spacing * (gaps && i % 97 == 96 ? 5 : 1);
        d.Times.push_back(t);
        for (int j = 0; j < channels; ++j) d.Brightness.push_back(40.0f + static_cast<float>(j) + noise(rng));
        d.Load.push_back(293.5f + noise(rng));
    }
    return d;
}

void Write_Seeds() {
    const struct {
        const char* Name;
        int Channels, Records, Spacing;
        bool Gaps;
        std::uint8_t Target;
    } runs[] = {{"one-channel", 1, 120, 1, false, 0},
                {"seven-channels", 7, 600, 2, false, 1},
                {"most-channels", allan::Most_Channels, 64, 1, false, 0},
                {"with-gaps", 3, 1000, 1, true, 0}};
    for (const auto& r : runs) {
        const std::vector<std::uint8_t> bytes =
            allan::Aln_Bytes(Run_Of(r.Channels, r.Records, r.Spacing, r.Gaps, r.Target));
        fuzz::Seed(std::string("aln-") + r.Name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    // The staging file the live display grows during a run, in the same layout.
    const std::vector<float> frequencies = {22.24f, 23.04f, 31.4f};
    if (FileStore.create_ALN_temporary(frequencies, 0, "SIMULATED RADIOMETER")) {
        std::vector<Sample_Time> times(BRT_Row);
        std::vector<float> values(4 * BRT_Row), load(BRT_Row, 294.0f);
        for (int i = 0; i < BRT_Row; ++i) {
            times[static_cast<std::size_t>(i)] = 760000000 + i;
            for (int j = 0; j < 3; ++j)
                values[static_cast<std::size_t>(j * BRT_Row + i)] = 30.0f + static_cast<float>(j) + 0.01f * i;
        }
        FileStore.store_ALN_temporary(BRT_Row - 1, {3, times, values, load});
        const std::string tmp = Temp_Directory() + Temporary_Name_Of(DataFileType::ALN);
        fuzz::Seed("aln-staged", fuzz::Read_File(tmp));
        plat::fs::DeleteFile(tmp);
    }
}

}  // namespace

const fuzz::Registration Registered{{"allan_window", fuzz::Windows::Always, Write_Seeds, Run}};
