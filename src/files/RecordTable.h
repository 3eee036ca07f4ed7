// The records a data-file reader hands over: one array of records with their fixed fields, and
// one flat array with the value lists of all records, Stride values per record (record k's at
// k * Stride). A record's lists (channel values, profile levels ...) are spans into that flat
// array, so a day of samples costs no allocation per record, and a caller that wants a channel
// over time can walk the flat array with the stride.
//
// A table read into again keeps its memory: a viewer loading one day after another allocates
// once. The arrays are not cleared before a read; each record and each value is written once, by
// the reader, as it decodes the file.
//
// A reader of a fixed record layout may instead leave the records as the file lays them out
// (Layout(): count records of Record_Size() bytes, read in one go) with a decoder that makes the
// records and the flat values from those bytes the first time anything but the count is asked
// for: a caller that only counts the records or walks the file's own fields never pays for a
// decoded copy, and every other caller sees the very values an eager decode gives. The decode
// is done once, under a lock, so a table may be read from several threads as before.
//
// The table is moved, never copied: a copy's records would still point into the original's
// values. Moving keeps the arrays and with them every span.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <type_traits>

#include "platform/ReadBuffer.h"

template <class Record>
class Record_Table {
    // Records are given up by reusing their memory, without destruction.
    static_assert(std::is_trivially_destructible_v<Record>);

  public:
    Record_Table() = default;
    Record_Table(Record_Table&& other) noexcept { swap(other); }
    Record_Table& operator=(Record_Table&& other) noexcept {
        Record_Table moved(std::move(other));
        swap(moved);
        return *this;
    }
    Record_Table(const Record_Table&) = delete;
    Record_Table& operator=(const Record_Table&) = delete;
    ~Record_Table() { Free_Records(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Record& operator[](std::size_t k) const { return Decoded().records_[k]; }
    const Record& front() const { return Decoded().records_[0]; }
    const Record& back() const { return Decoded().records_[size_ - 1]; }
    const Record* begin() const { return Decoded().records_; }
    const Record* end() const { return Decoded().records_ + size_; }

    // Every record's values, record after record.
    std::span<const float> Values() const { return {Decoded().values_.get(), size_ * stride_}; }
    std::size_t Stride() const { return stride_; }

    // The records in the file's own layout, when the reader kept it (else empty), and the size
    // of one record there.
    std::span<const unsigned char> Layout() const {
        return {layout_.data(), layoutKept_ ? size_ * recordSize_ : 0};
    }
    std::size_t Record_Size() const { return layoutKept_ ? recordSize_ : 0; }

    // Empties the table and keeps its memory for the next read.
    void clear() {
        size_ = 0;
        layoutKept_ = false;
        decoder_ = nullptr;
        pending_.store(false, std::memory_order_relaxed);
    }

    // For the readers: room for count records with stride value slots each; the table stays
    // empty until Commit. Record k is created by Create(k, record) and its slots are Slots_Of(k).
    void Prepare(std::size_t count, std::size_t stride) {
        clear();
        stride_ = stride;
        Reserve(count);
    }
    Record& Create(std::size_t k, const Record& record) { return *std::construct_at(records_ + k, record); }
    std::span<float> Slots_Of(std::size_t k) { return {values_.get() + k * stride_, stride_}; }
    // The first count records have been created and their slots written.
    void Commit(std::size_t count) { size_ = count; }

    // For the readers of a fixed layout: room for count records of recordSize bytes each, to be
    // read into the returned bytes. Once committed, decode(bytes, count, stride, records, values)
    // constructs the count records and writes their stride values each (record k's at
    // values + k * stride, its lists spans into them) when they are first needed.
    using Layout_Decoder = void (*)(const unsigned char* bytes, std::size_t count, std::size_t stride,
                                    Record* records, float* values);
    unsigned char* Prepare_Layout(std::size_t count, std::size_t recordSize, std::size_t stride) {
        clear();
        stride_ = stride;
        recordSize_ = recordSize;
        return layout_.Reserve(count * recordSize);
    }
    // The first count records lie in the layout's bytes.
    void Commit_Layout(std::size_t count, Layout_Decoder decode) {
        size_ = count;
        layoutKept_ = true;
        decoder_ = decode;
        pending_.store(count > 0, std::memory_order_release);
    }

  private:
    // The decoded records, made from the kept layout the first time they are asked for.
    const Record_Table& Decoded() const {
        if (pending_.load(std::memory_order_acquire)) Decode_Layout();
        return *this;
    }
    void Decode_Layout() const {
        static std::mutex decoding;
        const std::lock_guard<std::mutex> lock(decoding);
        if (!pending_.load(std::memory_order_relaxed)) return;
        Reserve(size_);
        decoder_(layout_.data(), size_, stride_, records_, values_.get());
        pending_.store(false, std::memory_order_release);
    }
    void Reserve(std::size_t count) const {
        if (count > recordCapacity_) {
            Free_Records();
            records_ = std::allocator<Record>().allocate(count);
            recordCapacity_ = count;
        }
        if (count * stride_ > valueCapacity_) {
            values_.reset();
            valueCapacity_ = 0;
            values_ = std::make_unique_for_overwrite<float[]>(count * stride_);
            valueCapacity_ = count * stride_;
        }
    }
    void Free_Records() const {
        if (records_) std::allocator<Record>().deallocate(records_, recordCapacity_);
        records_ = nullptr;
        recordCapacity_ = 0;
    }
    void swap(Record_Table& other) noexcept {
        std::swap(records_, other.records_);
        std::swap(recordCapacity_, other.recordCapacity_);
        std::swap(values_, other.values_);
        std::swap(valueCapacity_, other.valueCapacity_);
        std::swap(size_, other.size_);
        std::swap(stride_, other.stride_);
        layout_.swap(other.layout_);
        std::swap(recordSize_, other.recordSize_);
        std::swap(layoutKept_, other.layoutKept_);
        std::swap(decoder_, other.decoder_);
        const bool pending = pending_.load(std::memory_order_acquire);
        pending_.store(other.pending_.load(std::memory_order_acquire), std::memory_order_release);
        other.pending_.store(pending, std::memory_order_release);
    }

    // Made by the first access to a kept layout, hence mutable.
    mutable Record* records_ = nullptr;
    mutable std::size_t recordCapacity_ = 0;
    mutable std::unique_ptr<float[]> values_;
    mutable std::size_t valueCapacity_ = 0;
    std::size_t size_ = 0;
    std::size_t stride_ = 0;
    plat::ReadBuffer layout_;
    std::size_t recordSize_ = 0;
    bool layoutKept_ = false;
    Layout_Decoder decoder_ = nullptr;
    mutable std::atomic<bool> pending_{false};  // the kept layout is not decoded yet
};

// Hands out a record's value slots list by list, in the order the lists lie in the record.
class Value_Slots {
  public:
    explicit Value_Slots(std::span<float> slots) : slots_(slots) {}
    // The next n slots; an empty span when fewer are left (the reader sized them, so this does
    // not happen for a record of the reader's own layout).
    std::span<float> Take(std::size_t n) {
        if (n > slots_.size()) return {};
        const std::span<float> list = slots_.first(n);
        slots_ = slots_.subspan(n);
        return list;
    }

  private:
    std::span<float> slots_;
};
