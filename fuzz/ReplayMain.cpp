// The replay program: every fuzz target as a plain program that runs given inputs once each,
// built with the tests' compiler and checks. The tests run it for each target over the seeds the
// target writes and its regression inputs (fuzz/regressions/<target>/); a check of the sanitizers
// or of the target's own oracle ends the run with a failure.
//   fuzz_replay <target> [file or folder ...]   each file, and each file of each folder in name
//                                               order, run once
//   ORLENTA_FUZZ_WRITE_SEEDS=<folder> fuzz_replay <target>   writes the target's seeds there
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/Files.h"

namespace {

const fuzz::Target* Find(const std::string& name) {
    for (const fuzz::Target& t : fuzz::Registered_Targets())
        if (name == t.Name) return &t;
    return nullptr;
}

// The files an argument names: itself, or the files of the folder in name order.
std::vector<std::string> Inputs_Of(const std::string& path) {
    if (!plat::fs::DirectoryExists(path)) return {path};
    std::vector<std::string> files;
    for (const plat::FoundFile& f : plat::fs::FindFiles(path, "*"))
        if (!f.IsDirectory && f.Name != "README.md") files.push_back(plat::fs::Join(path, f.Name));
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const fuzz::Target* t = argc >= 2 ? Find(argv[1]) : nullptr;
    if (!t) {
        std::cerr << "usage: " << argv[0] << " <target> [file or folder ...]; targets:";
        for (const fuzz::Target& r : fuzz::Registered_Targets()) std::cerr << ' ' << r.Name;
        std::cerr << std::endl;
        return 2;
    }
    // The inputs are named from where the program was started, before it moves into its own
    // program directory.
    const std::string from = plat::fs::CurrentDirectory();
    std::vector<std::string> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::string path = fuzz::Absolute(argv[i], from);
        if (!plat::fs::FileExists(path) && !plat::fs::DirectoryExists(path)) {
            std::cerr << t->Name << ": no input " << path << std::endl;
            return 2;
        }
        for (const std::string& f : Inputs_Of(path)) inputs.push_back(f);
    }
    const char* seeds = std::getenv("ORLENTA_FUZZ_WRITE_SEEDS");
    fuzz::Start(*t, argc, argv, seeds ? seeds : "");
    for (const std::string& path : inputs) {
        std::cout << t->Name << ": " << path << std::endl;
        const std::string bytes = fuzz::Read_File(path);
        // The target reads exactly the input's bytes: a copy of its own, as libFuzzer hands it.
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        t->Run(data.data(), data.size());
    }
    std::cout << t->Name << ": " << inputs.size() << " inputs run" << std::endl;
    return 0;
}
