#pragma once

#include <cstdint>
#include <vector>

namespace kv {

/// Some of a tree's nodes, as one bit for each node id. Work on the whole set takes 64 nodes at a step,
/// which is why a click costs no more in a long list than in a short one.
class TNodeSet {
public:
    bool Has(int id) const { return (Word(id / kWordBits) & Bit(id)) != 0; }
    bool IsEmpty() const;
    int Count() const;
    bool operator==(const TNodeSet& other) const;

    /// True when that made a difference.
    bool Put(int id, bool included);
    void Clear() { words_ = {}; }
    /// Agrees with `source` on the members of `scope`, and stays as it is for all others.
    void CopyWithin(const TNodeSet& scope, const TNodeSet& source);

private:
    static constexpr int kWordBits = 64;

    static std::uint64_t Bit(int id) { return std::uint64_t{1} << (id % kWordBits); }
    std::uint64_t Word(std::size_t index) const { return index < words_.size() ? words_[index] : 0; }

    std::vector<std::uint64_t> words_;
};

}  // namespace kv
