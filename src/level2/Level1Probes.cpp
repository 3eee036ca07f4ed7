/*
 * Reads single header fields of stored level-1 files at fixed byte offsets, without loading the
 * records. Each probe opens a Peek of its own, whose destructor closes the file, and the list
 * probes go through Bounded, which checks the count before it reads the list. Peek remembers a
 * failed read, so a probe can read several fields and test Ok once.
 */
#include "level2/Level1Probes.h"

#include <cmath>

#include "base/TextFormat.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"

namespace probes {

namespace {

// One read-only look at a file: values at absolute offsets; any short read fails the probe.
class Peek {
  public:
    Peek(const char* context, const std::string& name) : context_(context) {
        if (FileStore.safe_exists(context_, name)) handle_ = FileStore.safe_open(context_, name, "rb");
    }
    ~Peek() {
        if (handle_ >= 0) FileStore.safe_close(handle_);
    }
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;
    bool Open() const { return handle_ >= 0; }
    bool Ok() const { return ok_; }
    std::int32_t I32(std::int64_t at) {
        std::int32_t v = 0;
        Read(at, &v, 4, 1);
        return v;
    }
    void Floats(std::int64_t at, std::vector<float>& out, std::int32_t n) {
        out.assign(static_cast<std::size_t>(n), 0.0f);
        if (n > 0) Read(at, out.data(), 4, static_cast<std::size_t>(n));
    }

  private:
    void Read(std::int64_t at, void* to, std::size_t size, std::size_t count) {
        // A failure is kept: later reads return at once and leave their targets at zero, so no
        // value is taken from a wrong position.
        if (!ok_ || handle_ < 0 || FileStore.safe_seek(handle_, at, 0) != at ||
            !FileStore.safe_read(context_, to, size, count, handle_))
            ok_ = false;
    }
    const char* context_;
    int handle_ = -1;
    bool ok_ = true;
};

bool Ends_With(const std::string& name, const char* tail) {
    if (name.size() < 3) return false;
    std::string t = name.substr(name.size() - 3);
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t == tail;
}

// Reads a bounded list, or refuses it with the reason.
List_Probe Bounded(Peek& p, std::int64_t countAt, std::int64_t listAt, int limit, const char* what,
                   const std::string& name) {
    List_Probe r;
    const std::int32_t n = p.I32(countAt);
    if (!p.Ok()) {
        r.Refusal = Sprintf("%s: the header is shorter than its %s list", name.c_str(), what);
        return r;
    }
    if (n < 0 || n > limit) {
        r.Refusal = Sprintf("%s declares %d %s; at most %d can be transformed", name.c_str(), n, what, limit);
        return r;
    }
    p.Floats(listAt, r.Values, n);
    if (!p.Ok()) {
        r.Values.clear();
        r.Refusal = Sprintf("%s: the header is shorter than its %s list", name.c_str(), what);
    }
    return r;
}

}  // namespace

std::int32_t Get_Id(const std::string& fileName) {
    Peek p("TransToAD --> TTransTBtoAD::get_id", fileName);
    if (!p.Open()) return 0;
    const std::int32_t code = p.I32(0);
    return p.Ok() ? code : 0;
}

List_Probe Get_Frequencies(const std::string& fileName, std::int32_t code, int slot, bool scanFlag) {
    Peek p("TransToAD --> TTransTBtoAD::get_frequencies", fileName);
    if (!p.Open()) return {};
    if (Ends_With(fileName, "BRT")) return Bounded(p, 12, 16, Max_Channels, "channels", fileName);
    // Two floats stand before the time reference in this layout, which puts the channel count at
    // byte 20 and the list at 24.
    if (slot < 5 && !(slot == 3 && scanFlag)) return Bounded(p, 20, 24, Max_Channels, "channels", fileName);
    if (code == FileCode::BLB) {
        const std::int32_t n = p.I32(8);
        // An unusable count must not enter the offset below; Bounded meets the same count again
        // and words the refusal before it uses the list position.
        if (!p.Ok() || n < 0 || n > Max_Channels)
            return Bounded(p, 8, 16, Max_Channels, "channels", fileName);
        return Bounded(p, 8, 16 + 8 * static_cast<std::int64_t>(n), Max_Channels, "channels", fileName);
    }
    return Bounded(p, 124, 128, Max_Channels, "channels", fileName);
}

List_Probe Get_Scan_Angles(const std::string& fileName) {
    Peek p("TransToAD --> TTransTBtoAD::get_scan_angles", fileName);
    if (!p.Open()) return {};
    const bool current = p.I32(0) == FileCode::BLB;
    const std::int64_t nAt = current ? 8 : 124;
    const std::int32_t n = p.I32(nAt);
    if (!p.Ok() || n < 0 || n > Max_Channels) return Bounded(p, nAt, 0, Max_Channels, "channels", fileName);
    // The angle count follows the frequency list. With 14 channels it lies at 16 + 168 = 184 in
    // the current layout and at 128 + 56 = 184 in the older one.
    const std::int64_t mAt =
        current ? 16 + 12 * static_cast<std::int64_t>(n) : 128 + 4 * static_cast<std::int64_t>(n);
    List_Probe r = Bounded(p, mAt, mAt + 4, Max_Angles, "scan angles", fileName);
    for (float& a : r.Values) a = Without_Hundreds(a);
    return r;
}

bool Check_For_File(const std::string& fileName) {
    return FileStore.safe_exists("TransToAD --> TTransTBtoAD::check_for_file", fileName);
}

bool Check_File_Existence(const std::string& fileName, std::int32_t expected) {
    Peek p("TransToAD --> TTransTBtoAD::check_file_existence", fileName);
    if (!p.Open()) return false;
    const std::int32_t code = p.I32(0);
    if (!p.Ok()) return false;
    return code == expected || code == FileCode::BRT || code == FileCode::SPC;
}

// Pairs are counted, not retrieval values: a file with two channels within the tolerance of one
// retrieval frequency counts 2 for it, which can push the total past the retrieval's number of
// values.
int Count_Matches(std::span<const float> retrieval, std::span<const float> file, float tolerance) {
    int count = 0;
    for (float r : retrieval)
        for (float f : file)
            if (std::fabs(f - r) < tolerance) ++count;
    return count;
}

// For -190 the truncated quotient is -1, the hundreds come to 100, and adding them gives -90.
float Without_Hundreds(float angle) {
    const float k = std::trunc(angle * 0.01f);
    const float hundreds = 1000.0f * std::fabs(0.1f * k);
    return angle >= 0 ? angle - hundreds : angle + hundreds;
}

}  // namespace probes
