// The radiometer PC's reading of a batch sent over TCP (code 106): one request that holds the
// batch header and, per definition, the same thirteen groups of fields that the serial link
// sends as bare frames. The groups are cut apart by their own counts and flags, so that the
// instrument behind takes them as it takes the frames.
#include "sim/TcpServer.h"

namespace sim {

namespace {

class Cursor {
  public:
    explicit Cursor(const Bytes& b) : b_(b) {}
    bool Ok() const { return ok_; }
    std::size_t At() const { return at_; }
    std::int32_t I32() {
        if (!Need(4)) return 0;
        const std::int32_t v = sim::I32(b_, at_);
        at_ += 4;
        return v;
    }
    unsigned U8() {
        if (!Need(1)) return 0;
        return b_[at_++];
    }
    void Skip(std::int64_t n) {
        if (n < 0 || !Need(static_cast<std::size_t>(n))) {
            ok_ = false;
            return;
        }
        at_ += static_cast<std::size_t>(n);
    }
    void Text() {
        while (ok_ && Need(1))
            if (b_[at_++] == 0) return;
    }
    // Cuts the bytes from start to here into a frame.
    void Cut(std::size_t start, std::vector<Bytes>& frames) const {
        frames.emplace_back(b_.begin() + static_cast<long>(start), b_.begin() + static_cast<long>(at_));
    }

  private:
    bool Need(std::size_t n) {
        if (ok_ && at_ + n <= b_.size()) return true;
        ok_ = false;
        return false;
    }
    const Bytes& b_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The thirteen groups of one definition.
void Read_Definition(Cursor& c, std::vector<Bytes>& frames) {
    std::size_t start = c.At();
    std::int32_t flag[13];
    for (std::int32_t& f : flag) f = c.I32();
    for (int k = 0; k < 13; ++k)
        if (k != 5 && (k == 3 ? flag[3] != 0 : flag[k] >= 3)) c.I32();
    c.Cut(start, frames);
    start = c.At();
    c.Skip(12);
    c.Cut(start, frames);
    start = c.At();
    c.Text();
    c.Cut(start, frames);
    start = c.At();  // timing
    if (c.I32() == 0) c.I32();
    if (c.I32() == 1) c.I32();
    c.Skip(4 * 6);
    c.Cut(start, frames);
    start = c.At();  // scanning
    const std::int32_t mode = c.I32();
    if (mode == 0) c.Skip(4);
    if (mode == 1) {
        const std::int32_t n = c.I32();
        c.Skip(4 * 7 * static_cast<std::int64_t>(n));
        const std::int32_t m = c.I32();
        c.Skip(4 * 3 * static_cast<std::int64_t>(m));
    }
    if (mode == 2) c.Skip(36);
    if (mode == 3) c.Skip(40);
    c.Cut(start, frames);
    start = c.At();  // relative calibration
    if (c.I32() == 1) c.Skip(12);
    c.Cut(start, frames);
    start = c.At();  // noise calibration
    if (c.I32() == 1) c.Skip(20);
    c.Cut(start, frames);
    start = c.At();  // sky tipping
    const std::int32_t sky = c.I32();
    if (sky != 0) {
        c.Skip(8);
        const std::int32_t k = c.I32();
        c.Skip(4 * static_cast<std::int64_t>(k) + 4 + 56 + 32);
    }
    c.Cut(start, frames);
    start = c.At();
    c.Skip(12);
    c.Cut(start, frames);
    start = c.At();  // tipping-curve retrieval
    if (c.I32() == 3) {
        const std::int64_t nf = c.I32(), na = c.I32(), type = c.I32();
        const std::int64_t n = nf * na;
        c.Skip(4 * (nf + na + n + 3 * n + (type == 1 ? 3 * n : 0)));
    }
    c.Cut(start, frames);
    start = c.At();  // options
    c.I32();
    if (sky != 0) c.Skip(32);
    c.Skip(8);
    if (c.I32() != 0) c.I32();
    c.Skip(20);
    c.Cut(start, frames);
    start = c.At();  // retrieval names
    const unsigned names = c.U8();
    for (unsigned i = 0; i < names; ++i) c.Text();
    c.Cut(start, frames);
    start = c.At();  // profile angles
    c.Skip(2);
    c.Skip(4 * static_cast<std::int64_t>(c.U8()));
    c.Cut(start, frames);
}

}  // namespace

bool Split_Batch_Request(const Bytes& body, std::vector<Bytes>& frames) {
    frames.clear();
    Cursor c(body);
    const unsigned count = c.U8();
    c.Skip(c.U8());
    c.Cut(0, frames);
    for (unsigned d = 0; c.Ok() && d < count; ++d) Read_Definition(c, frames);
    return c.Ok() && c.At() == body.size();
}

}  // namespace sim
