// Test helpers: the temporary program directory every test process runs in, and small file
// utilities for fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The program directory of this test process (the current directory at start), ending in "/".
const std::string& ProgramDir();
// A fresh empty folder inside the program directory.
std::string FreshDir(const std::string& name);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Little-endian packing for building binary fixtures.
struct Bytes {
    std::string data;
    Bytes& i32(std::int32_t v);
    Bytes& u8(std::uint8_t v);
    Bytes& f32(float v);
    Bytes& raw(const std::string& s);
};

// Runs a shell command and returns its exit code; its output goes to *output when given.
int RunCommand(const std::string& command, std::string* output = nullptr);

}  // namespace testsupport
