// A whole language pass: the largest shipped translation file read and applied to every window
// from the menu action to the last redrawn chart, and back to English; beside it, one drawing of
// the main window (grabbed into an image), the yardstick of what a person waits for anyway. Run by
// hand from a Release build: bench_LanguagePassBench [path to share/Translation].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

#include "ProgramSandbox.h"
#include "platform/Files.h"
#include "shell/TForm1.h"

namespace {

constexpr int Rounds = 20;

template <class Run>
double Best_Ms(Run run) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < Rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The largest translation under the shipped folder, copied into the program's own folder.
std::string Install_Largest(const std::string& shipped, std::string& language) {
    std::string best;
    long long largest = -1;
    for (const char* name : {"German", "Chinese", "French", "Spanish", "Italian", "Korean"}) {
        const std::string file = shipped + "/" + name + "/TranslationData_" + name + ".TXT";
        const long long size = static_cast<long long>(plat::fs::FileSize(file));
        if (size > largest) largest = size, best = file, language = name;
    }
    if (largest <= 0) return {};
    const std::string dir = "Translation/" + language + "/";
    plat::fs::ForceDirectories(dir);
    plat::fs::CopyFile(best, dir + "TranslationData_" + language + ".TXT", false);
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string shipped = argc > 1 ? argv[1] : std::string(ORLENTA_SOURCE_DIR) + "/share/Translation";
    const std::string root = bench_day::Start_Program_In_Temp(1, argv);
    if (root.empty()) return 1;
    std::string language;
    const std::string file = Install_Largest(shipped, language);
    if (file.empty()) {
        std::fprintf(stderr, "no translation found under %s\n", shipped.c_str());
        bench_day::End_Program_In_Temp(root);
        return 1;
    }
    plat::Action* const actions[] = {&Form1->Lang_German,  &Form1->Lang_Chinese, &Form1->Lang_French,
                                     &Form1->Lang_Spanish, &Form1->Lang_Italian, &Form1->Lang_Korean};
    const char* const names[] = {"German", "Chinese", "French", "Spanish", "Italian", "Korean"};
    plat::Action* action = actions[0];
    for (int i = 0; i < 6; ++i)
        if (language == names[i]) action = actions[i];
    const double pass = Best_Ms([action] { action->Execute(); });
    const double back = Best_Ms([] { Form1->Lang_English.Execute(); });
    const double draw = Best_Ms([] { Form1->Grab("main-window.png"); });
    std::printf("language pass (%s, %lld bytes): %.2f ms\n", language.c_str(),
                static_cast<long long>(plat::fs::FileSize(file)), pass);
    std::printf("back to English:              %.2f ms\n", back);
    std::printf("main window drawn once:       %.2f ms\n", draw);
    bench_day::End_Program_In_Temp(root);
    return 0;
}
