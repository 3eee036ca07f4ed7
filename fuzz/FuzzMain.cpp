// The libFuzzer entry of a fuzz program: the program holds one target. With
// ORLENTA_FUZZ_WRITE_SEEDS=<folder> the program writes the target's seeds there and ends instead
// of fuzzing.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/Files.h"

namespace {

const fuzz::Target& The_Target() {
    const std::vector<fuzz::Target>& targets = fuzz::Registered_Targets();
    if (targets.size() != 1) std::abort();
    return targets.front();
}

// libFuzzer reads its corpus folders and artifact paths after the program has moved into its
// program directory: relative ones are made absolute from where it was started.
void Make_Paths_Absolute(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::string from = plat::fs::CurrentDirectory();
    const char* const pathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        if (i > 0 && !a.empty() && a[0] != '-') a = fuzz::Absolute(a, from);
        for (const std::string flag : pathFlags)
            if (a.rfind(flag, 0) == 0) a = flag + fuzz::Absolute(a.substr(flag.size()), from);
        args.push_back(a);
    }
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
}

// With -fork, -jobs or -merge the process only starts and watches workers, by the program's
// path as it was given (libFuzzer refuses a changed one) and from the current folder: it stays
// where it was started and prepares nothing, and each worker sets itself up.
bool Supervises(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        for (const std::string flag : {"-fork=", "-jobs=", "-merge="})
            if (a.rfind(flag, 0) == 0 && std::atoi(a.c_str() + flag.size()) > 0) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Make_Paths_Absolute(argc, argv);
    const char* seeds = std::getenv("ORLENTA_FUZZ_WRITE_SEEDS");
    if (!seeds && Supervises(*argc, *argv)) return 0;
    fuzz::Start(The_Target(), *argc, *argv, seeds ? seeds : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    The_Target().Run(data, size);
    return 0;
}
