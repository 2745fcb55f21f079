#include "platform/tree/NodeSet.h"

#include <algorithm>
#include <bit>

namespace kv {

bool TNodeSet::IsEmpty() const {
    return std::ranges::all_of(words_, [](std::uint64_t word) { return word == 0; });
}

int TNodeSet::Count() const {
    int count = 0;
    for (const std::uint64_t word : words_) count += std::popcount(word);
    return count;
}

bool TNodeSet::operator==(const TNodeSet& other) const {
    for (std::size_t i = 0; i < std::max(words_.size(), other.words_.size()); ++i)
        if (Word(i) != other.Word(i)) return false;
    return true;
}

bool TNodeSet::Put(int id, bool included) {
    if (Has(id) == included) return false;
    const std::size_t index = id / kWordBits;
    if (index >= words_.size()) words_.resize(index + 1);
    words_[index] ^= Bit(id);
    return true;
}

void TNodeSet::CopyWithin(const TNodeSet& scope, const TNodeSet& source) {
    if (words_.size() < scope.words_.size()) words_.resize(scope.words_.size());
    for (std::size_t i = 0; i < scope.words_.size(); ++i)
        words_[i] = (words_[i] & ~scope.words_[i]) | (source.Word(i) & scope.words_[i]);
}

}  // namespace kv
