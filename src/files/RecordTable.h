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
// The table is moved, never copied: a copy's records would still point into the original's
// values. Moving keeps the arrays and with them every span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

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
    const Record& operator[](std::size_t k) const { return records_[k]; }
    const Record& front() const { return records_[0]; }
    const Record& back() const { return records_[size_ - 1]; }
    const Record* begin() const { return records_; }
    const Record* end() const { return records_ + size_; }

    // Every record's values, record after record.
    std::span<const float> Values() const { return {values_.get(), size_ * stride_}; }
    std::size_t Stride() const { return stride_; }

    // Empties the table and keeps its memory for the next read.
    void clear() { size_ = 0; }

    // For the readers: room for count records with stride value slots each; the table stays
    // empty until Commit. Record k is created by Create(k, record) and its slots are Slots_Of(k).
    void Prepare(std::size_t count, std::size_t stride) {
        size_ = 0;
        stride_ = stride;
        if (count > recordCapacity_) {
            Free_Records();
            records_ = std::allocator<Record>().allocate(count);
            recordCapacity_ = count;
        }
        if (count * stride > valueCapacity_) {
            values_.reset();
            valueCapacity_ = 0;
            values_ = std::make_unique_for_overwrite<float[]>(count * stride);
            valueCapacity_ = count * stride;
        }
    }
    Record& Create(std::size_t k, const Record& record) { return *std::construct_at(records_ + k, record); }
    std::span<float> Slots_Of(std::size_t k) { return {values_.get() + k * stride_, stride_}; }
    // The first count records have been created and their slots written.
    void Commit(std::size_t count) { size_ = count; }

  private:
    void Free_Records() {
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
    }

    Record* records_ = nullptr;
    std::size_t recordCapacity_ = 0;
    std::unique_ptr<float[]> values_;
    std::size_t valueCapacity_ = 0;
    std::size_t size_ = 0;
    std::size_t stride_ = 0;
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
