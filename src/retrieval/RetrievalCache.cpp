// The binary cache images. A slot image is its header (switches, counts and lists) followed by
// the coefficient runs in a fixed order; a Tmr image is the table's counts, lists and blocks.
// Both end in a trailer: the fingerprint of the text file the image was made from and a hash of
// the image itself, so that an image of an edited text, of another text of the same name, or a
// truncated or damaged image is recognised and rebuilt from the text.
#include <cstring>
#include <memory>

#include "retrieval/RetrievalFiles.h"

namespace {

// Source size, source hash and own hash, 20 bytes in all. It must agree with what Write_Trailer
// appends and Trailer_Valid reads.
constexpr std::size_t kTrailerSize = 4 + 8 + 8;

std::uint64_t Hash_Of(std::string_view bytes) {
    return Fingerprint_Of(bytes).Hash;
}

// Writer, Reader and Counter share the calls Byte and Floats, which is all Visit_Body needs of
// them. Floats are appended as they lie in memory, while the integers are split into bytes, lowest
// first. The string belongs to the caller.
struct Writer {
    std::string& out;
    void U8(std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    void Byte(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void Floats(const float* v, int n) {
        if (n > 0) out.append(reinterpret_cast<const char*>(v), static_cast<std::size_t>(n) * sizeof(float));
    }
    void U32(std::uint32_t v) {
        // The value 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};
static_assert(sizeof(float) == 4, "images hold IEEE single floats");

// Reads items off an image; every read past its end fails and reads nothing.
struct Reader {
    std::string_view in;
    std::size_t pos = 0;
    bool ok = true;
    bool Take(void* v, std::size_t n) {
        // Comparing the bytes left with n avoids the overflow that pos + n could have; it relies
        // on pos never passing the end. The first failure clears ok for good, so a caller may read
        // several items and test ok once.
        if (!ok || in.size() - pos < n) return ok = false;
        if (n) std::memcpy(v, in.data() + pos, n);
        pos += n;
        return true;
    }
    // Returns 0 after a failed read, which looks like a stored 0 until ok is tested.
    std::uint8_t U8() {
        std::uint8_t v = 0;
        Take(&v, 1);
        return v;
    }
    void Byte(std::int8_t& v) { Take(&v, 1); }
    void Floats(float* v, int n) {
        if (n > 0) Take(v, static_cast<std::size_t>(n) * sizeof(float));
    }
    // Rebuilds what U32 and U64 wrote, lowest byte first.
    std::uint64_t Uint(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(U8()) << (8 * i);
        return v;
    }
};

// Walks the body without reading or writing an image, giving the loader the expected length before
// it changes the set.
struct Counter {
    std::size_t bytes = 0;
    void Byte(std::int8_t) { bytes += 1; }
    void Floats(const float*, int n) { bytes += static_cast<std::size_t>(n > 0 ? n : 0) * sizeof(float); }
};

// The coefficient runs of a slot in image order. Set is Retrieval_Set or const Retrieval_Set.
template <class Set, class V>
void Visit_Body(Set& s, int p, const Slot_Dims& d, V& v) {
    // Saving, measuring and loading all take this one walk, so they agree on order and lengths.
    // The trailer guards the bytes and not their layout, so a changed order could not be told from
    // the old one when the lengths are equal.
    const int nF = d.NFreq, nA = d.NAng, nL = d.NAlt, S = d.Terms;
    const bool quadratic = d.RetType == 1;
    if (d.RetType == 2) {
        v.Byte(s.NNActivation[p]);
        v.Floats(s.NNSlope[p], d.Blocks);
        for (int b = 0; b < d.Blocks; ++b) {
            // With 9 inputs, 5 hidden nodes, 1 output and 1 block, the scales take 20 floats, the
            // first weights 10 x 5 = 50 and the second 6. With one slope and the activation byte
            // the body is 77 x 4 + 1 = 309 bytes.
            for (int r = 0; r < 4; ++r) v.Floats(s.NNScale[p][b][r], r < 2 ? d.Inputs : d.Outputs);
            for (int r = 0; r <= d.Inputs; ++r) v.Floats(s.NNW1[p][b][r], d.Hidden);
            for (int o = 0; o < d.Outputs; ++o) v.Floats(s.NNW2[p][b][o], d.Hidden + 1);
        }
        return;
    }
    if (Group_Of(p) == Slot_Group::AngleBlock) {
        // The angle-block tables count their slots from PS_SPC, not from the first slot.
        const int q = p - PS_SPC;
        for (int a = 0; a < nA; ++a) v.Floats(s.AngOffset[q][a], nL);
        for (int a = 0; a < nA; ++a)
            for (int l = 0; l < nL; ++l) v.Floats(s.AngSensLin[q][a][l], S);
        for (int a = 0; a < nA; ++a)
            for (int l = 0; l < nL; ++l) v.Floats(s.AngSensQuad[q][a][l], S);
        for (int a = 0; a < nA; ++a)
            for (int l = 0; l < nL; ++l) v.Floats(s.AngTBLin[q][a][l], nF);
        // The channel squares are stored for the quadratic type alone, whereas the sensor squares
        // above are stored for linear slots too.
        if (quadratic)
            for (int a = 0; a < nA; ++a)
                for (int l = 0; l < nL; ++l) v.Floats(s.AngTBQuad[q][a][l], nF);
        return;
    }
    // A column slot has one row per angle, a profile slot one row per altitude.
    const int rows = Group_Of(p) == Slot_Group::Column ? nA : nL;
    v.Floats(s.Offset[p], rows);
    for (int r = 0; r < rows; ++r) v.Floats(s.SensLin[p][r], S);
    for (int r = 0; r < rows; ++r) v.Floats(s.SensQuad[p][r], S);
    if (d.Scan) {
        // The same choice of scan table as in Regression; the two must stay in step, or
        // coefficients would be loaded into one table and read from another.
        auto& lin = p == PS_TPB ? s.ScanLinTPB : p == PS_RHP ? s.ScanLinRHP : s.ScanLinHPT;
        auto& quad = p == PS_TPB ? s.ScanQuadTPB : p == PS_RHP ? s.ScanQuadRHP : s.ScanQuadHPT;
        for (int f = 0; f < nF; ++f)
            for (int l = 0; l < nL; ++l) v.Floats(lin[f][l], nA);
        if (quadratic)
            for (int f = 0; f < nF; ++f)
                for (int l = 0; l < nL; ++l) v.Floats(quad[f][l], nA);
        return;
    }
    for (int r = 0; r < rows; ++r) v.Floats(s.TBLin[p][r], nF);
    if (quadratic)
        for (int r = 0; r < rows; ++r) v.Floats(s.TBQuad[p][r], nF);
}

void Write_Trailer(std::string& image, const Text_Fingerprint& source) {
    // Taken before anything is appended, so that the hash covers the content without the trailer.
    const std::uint64_t own = Hash_Of(image);
    Writer w{image};
    w.U32(source.Size);
    w.U64(source.Hash);
    w.U64(own);
}

// Checks the trailer of an image whose content is `length` bytes long.
bool Trailer_Valid(std::string_view image, std::size_t length, const Text_Fingerprint* expected,
                   std::string& reason) {
    // The length must match exactly: content of 309 bytes needs an image of 329. Passing this test
    // also ensures that the reader below starts inside the image with its 20 bytes present.
    if (image.size() != length + kTrailerSize) {
        reason = image.size() < length + kTrailerSize ? "cache truncated" : "cache longer than its content";
        return false;
    }
    Reader r{image, length};
    Text_Fingerprint source;
    source.Size = static_cast<std::uint32_t>(r.Uint(4));
    source.Hash = r.Uint(8);
    const std::uint64_t own = r.Uint(8);
    if (own != Hash_Of(image.substr(0, length))) {
        reason = "cache damaged";
        return false;
    }
    // A null pointer accepts an image whatever text it was made from; length and content hash are
    // still checked.
    if (expected && !(source == *expected)) {
        reason = "cache made from another text";
        return false;
    }
    return true;
}

// Holds the header apart from the set until the whole image has been accepted. IR packs both
// infrared switches: bit 0 for the first, bit 1 for the second.
struct Slot_Header {
    std::uint8_t ScanByAngle, DY, TS, HS, PS, IR;
    std::int8_t Type, Hidden;
    int NFreq, NAng, NAlt;
    float Freq[rs::MaxFreq], Ang[rs::MaxAng], Alt[rs::MaxAlt];
};

bool Read_List(Reader& r, float* list, int capacity, int& count) {
    count = r.U8();
    // The count byte can be as high as 255, so it is held against the array's capacity before any
    // float is copied.
    if (!r.ok || count > capacity) return false;
    r.Floats(list, count);
    return r.ok;
}

// The order of the reads mirrors Retrieval_Cache_Image. The chain stops at the first list that
// fails.
bool Read_Header(Reader& r, Slot_Header& h) {
    h.ScanByAngle = r.U8();
    r.Byte(h.Type);
    h.DY = r.U8();
    h.TS = r.U8();
    h.HS = r.U8();
    h.PS = r.U8();
    h.IR = r.U8();
    r.Byte(h.Hidden);
    return r.ok && Read_List(r, h.Freq, rs::MaxFreq, h.NFreq) && Read_List(r, h.Ang, rs::MaxAng, h.NAng) &&
           Read_List(r, h.Alt, rs::MaxAlt, h.NAlt);
}

Slot_Dims Dims_Of_Header(int slot, const Slot_Header& h) {
    Slot_Dims d;
    d.RetType = h.Type;
    // The number of sensor coefficients, the seasonal switch counting twice. With TS, PS, both
    // infrared bits and DY set it is 1 + 1 + 1 + 1 + 2 = 6.
    d.Terms = (h.TS != 0) + (h.HS != 0) + (h.PS != 0) + (h.IR & 1) + ((h.IR >> 1) & 1) + 2 * (h.DY != 0);
    d.NFreq = h.NFreq;
    d.NAng = h.NAng;
    d.NAlt = h.NAlt;
    d.Hidden = h.Hidden;
    d.Scan = Scan_Form(slot, h.NAng);
    d.Blocks = d.Scan ? 1 : h.NAng;
    // A scan feeds all its angles into one network: 6 terms with 2 angles and 7 frequencies make
    // 20 inputs. Otherwise there is a network per angle, here with 13 inputs.
    d.Inputs = d.Terms + (d.Scan ? h.NAng * h.NFreq : h.NFreq);
    d.Outputs = Group_Of(slot) == Slot_Group::Column ? 1 : h.NAlt;
    return d;
}

void Install_Header(Retrieval_Set& s, int p, const Slot_Header& h, const Slot_Dims& d) {
    // The reset comes first because the lists and the body fill just the used part of each table.
    Reset_Slot(s, p);
    s.ScanCoefByAngle[p] = h.ScanByAngle != 0;
    s.RetType[p] = h.Type;
    s.UseDY[p] = h.DY != 0;
    s.UseTS[p] = h.TS != 0;
    s.UseHS[p] = h.HS != 0;
    s.UsePS[p] = h.PS != 0;
    s.UseI1[p] = h.IR & 1;
    s.UseI2[p] = (h.IR >> 1) & 1;
    s.NNHidden[p] = h.Hidden;
    s.NFreq[p] = h.NFreq;
    s.NAng[p] = h.NAng;
    s.NAlt[p] = h.NAlt;
    std::copy(h.Freq, h.Freq + h.NFreq, s.Freq[p]);
    std::copy(h.Ang, h.Ang + h.NAng, s.Ang[p]);
    std::copy(h.Alt, h.Alt + h.NAlt, s.Alt[p]);
    // The image stores neither count; both are derived, and Network_Fits depends on them.
    if (d.RetType == 2) {
        s.NNInputs[p] = d.Inputs;
        s.NNOutputs[p] = d.Outputs;
    }
}

}  // namespace

std::string Retrieval_Cache_Image(const Retrieval_Set& s, int p, const Text_Fingerprint& source) {
    std::string image;
    Writer w{image};
    const Slot_Dims d = Dims_Of(s, p);
    w.U8(s.ScanCoefByAngle[p]);
    w.Byte(s.RetType[p]);
    w.U8(s.UseDY[p]);
    w.U8(s.UseTS[p]);
    w.U8(s.UseHS[p]);
    w.U8(s.UsePS[p]);
    // The value is 0 to 3: 1 for the first infrared channel, 2 for the second, 3 for both.
    w.U8(static_cast<std::uint8_t>((s.UseI1[p] != 0) + 2 * (s.UseI2[p] != 0)));
    w.Byte(s.NNHidden[p]);
    w.U8(static_cast<std::uint8_t>(d.NFreq));
    w.Floats(s.Freq[p], d.NFreq);
    w.U8(static_cast<std::uint8_t>(d.NAng));
    w.Floats(s.Ang[p], d.NAng);
    w.U8(static_cast<std::uint8_t>(d.NAlt));
    w.Floats(s.Alt[p], d.NAlt);
    Visit_Body(s, p, d, w);
    Write_Trailer(image, source);
    return image;
}

bool Load_Retrieval_Cache_Image(Retrieval_Set& s, int p, std::string_view image,
                                const Text_Fingerprint* expected, std::string& reason) {
    auto header = std::make_unique<Slot_Header>();
    Reader r{image};
    if (!Read_Header(r, *header)) {
        reason = "cache header truncated or beyond the tables";
        return false;
    }
    const Slot_Dims d = Dims_Of_Header(p, *header);
    // The counts must pass these checks before Visit_Body uses them as loop bounds into the
    // tables.
    if (!Check_Slot_Dims(p, d, reason) || !Check_Slot_Altitudes(p, header->Alt, header->NAlt, reason))
        return false;
    Counter body;
    Visit_Body(static_cast<const Retrieval_Set&>(s), p, d, body);
    // Here r.pos is the length of the header. A rejected image leaves the slot as it was, since
    // the set is first changed on the next line.
    if (!Trailer_Valid(image, r.pos + body.bytes, expected, reason)) return false;
    Install_Header(s, p, *header, d);
    // The reader goes on from the end of the header. The length has been confirmed, so the walk
    // finds all its bytes.
    Visit_Body(s, p, d, r);
    Update_HPT_From_Scan(s);
    return r.ok;
}

// This layout is spelled out here and again in Load_Tmr_Cache_Image, so a change to one needs the
// same change to the other.
std::string Tmr_Cache_Image(const Retrieval_Set& s, const Text_Fingerprint& source) {
    std::string image;
    Writer w{image};
    const int n = s.TmrNFreq * s.TmrNAng;
    w.Byte(static_cast<std::int8_t>(s.TmrRetType));
    w.U8(static_cast<std::uint8_t>(s.TmrNFreq));
    w.Floats(s.TmrFreq, s.TmrNFreq);
    w.U8(static_cast<std::uint8_t>(s.TmrNAng));
    w.Floats(s.TmrAng, s.TmrNAng);
    w.Floats(s.TmrOffset, n);
    for (int c = 0; c < 3; ++c) w.Floats(s.TmrLin[c], n);
    if (s.TmrRetType == 1)
        for (int c = 0; c < 3; ++c) w.Floats(s.TmrQuad[c], n);
    Write_Trailer(image, source);
    return image;
}

bool Load_Tmr_Cache_Image(Retrieval_Set& s, std::string_view image, const Text_Fingerprint* expected,
                          std::string& reason) {
    Reader r{image};
    std::int8_t type = 0;
    r.Byte(type);
    // Local lists keep the set's table intact if the image is turned down.
    float freq[rs::TmrMaxFreq], ang[rs::TmrMaxAng];
    int nF = 0, nA = 0;
    if (!Read_List(r, freq, rs::TmrMaxFreq, nF) || !Read_List(r, ang, rs::TmrMaxAng, nA) || nF < 1 ||
        nA < 1 || nF * nA > rs::TmrPairs) {
        reason = "Tmr cache header truncated or beyond the table";
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(nF * nA);
    // One run of offsets and three linear runs make 4, and three quadratic runs raise that to 7.
    // Two frequencies and three angles give 6 pairs, so 96 bytes or, for type 1, 168.
    const std::size_t length = r.pos + n * sizeof(float) * (type == 1 ? 7 : 4);
    if (!Trailer_Valid(image, length, expected, reason)) return false;
    // From here on the set changes; the verified length guarantees that the remaining reads
    // succeed.
    s.TmrRetType = type;
    s.TmrNFreq = nF;
    s.TmrNAng = nA;
    std::copy(freq, freq + nF, s.TmrFreq);
    std::copy(ang, ang + nA, s.TmrAng);
    r.Floats(s.TmrOffset, static_cast<int>(n));
    for (int c = 0; c < 3; ++c) r.Floats(s.TmrLin[c], static_cast<int>(n));
    if (type == 1)
        for (int c = 0; c < 3; ++c) r.Floats(s.TmrQuad[c], static_cast<int>(n));
    return r.ok;
}
