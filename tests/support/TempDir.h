// Test helpers: the temporary program directory every test process runs in, and small file
// utilities for fixtures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace testsupport {

// The program directory of this test process (the current directory at start), ending in "/".
const std::string& ProgramDir();
// A fresh empty folder inside the program directory.
std::string FreshDir(const std::string& name);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The files of dir whose extension is extension (".BRT"), sorted; none when dir is missing.
std::vector<std::string> FilesWith(const std::string& dir, const std::string& extension);

// The little-endian value of type T at offset of a file's bytes; 0 past the end.
template <class T>
T ReadAt(const std::string& bytes, std::size_t offset) {
    T v{};
    if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Little-endian packing for building binary fixtures.
struct Bytes {
    std::string data;
    Bytes& i32(std::int32_t v);
    Bytes& u8(std::uint8_t v);
    Bytes& f32(float v);
    Bytes& raw(const std::string& s);
};

// While it lives, the file layer refuses changes under the path as a full (or write-protected)
// disk would; whoever runs the tests, the program meets the refusal as it meets a real one.
class Refused_Path {
  public:
    Refused_Path(std::string path, plat::fault::Refusal refusal) : path_(std::move(path)) {
        plat::fault::Refuse(path_, refusal);
    }
    ~Refused_Path() { plat::fault::Allow(path_); }
    Refused_Path(const Refused_Path&) = delete;
    Refused_Path& operator=(const Refused_Path&) = delete;

  private:
    std::string path_;
};

// Runs a shell command and returns its exit code; its output goes to *output when given.
int RunCommand(const std::string& command, std::string* output = nullptr);

}  // namespace testsupport
