/*
 * Gives tests their folders under one program directory, whole-file reading and writing, a builder
 * for binary fixtures and a way to run shell commands. The folder helpers rest on ProgramDir,
 * whose answer is fixed at its first call.
 */
#include "support/TempDir.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Files.h"

namespace testsupport {

// The static is filled once, so the process must already be in its own directory at the first
// call; later directory changes do not move it.
const std::string& ProgramDir() {
    static const std::string dir = plat::fs::CurrentDirectory() + "/";
    return dir;
}

// A second call with the same name deletes what the first one's folder held.
std::string FreshDir(const std::string& name) {
    const std::string path = ProgramDir() + name;
    plat::fs::RemoveTree(path);
    plat::fs::ForceDirectories(path);
    return path + "/";
}

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> FilesWith(const std::string& dir, const std::string& extension) {
    std::vector<std::string> found;
    if (!std::filesystem::exists(dir)) return found;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == extension) found.push_back(e.path().string());
    // Directory iteration has no defined order; sorting lets tests index the result.
    std::sort(found.begin(), found.end());
    return found;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Copies the value's bytes in the machine's own order, little-endian on the usual hosts: 1 becomes
// 01 00 00 00. Returning the object lets calls be chained.
Bytes& Bytes::i32(std::int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    data.append(b, 4);
    return *this;
}

Bytes& Bytes::u8(std::uint8_t v) {
    data.push_back(static_cast<char>(v));
    return *this;
}

Bytes& Bytes::f32(float v) {
    char b[4];
    std::memcpy(b, &v, 4);
    data.append(b, 4);
    return *this;
}

// Appends without a length or terminator; a fixture that needs one adds it itself.
Bytes& Bytes::raw(const std::string& s) {
    data += s;
    return *this;
}

// Returns -1 when the pipe cannot be opened. The output is read to its end before pclose, so a
// command that prints a lot does not block on a full pipe.
int RunCommand(const std::string& command, std::string* output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output) *output = text;
    // The wait status holds the exit code in its upper byte; this takes it out, so exit 3 returns
    // 3.
    return WEXITSTATUS(status);
}

}  // namespace testsupport
