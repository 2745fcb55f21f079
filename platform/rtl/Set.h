#pragma once

#include <cstdint>
#include <initializer_list>

namespace kv {

/// A set of the values of an enumeration that counts from 0 and has at most 32 of them.
template <class Enum>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<Enum> values) {
        for (const Enum value : values) Include(value);
    }

    constexpr bool Has(Enum value) const { return (bits_ & Bit(value)) != 0; }
    constexpr bool HasAny(Set other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }

    constexpr void Include(Enum value) { bits_ |= Bit(value); }
    constexpr void Exclude(Enum value) { bits_ &= ~Bit(value); }
    constexpr void Put(Enum value, bool included) { included ? Include(value) : Exclude(value); }

    constexpr Set& operator+=(Set other) { return bits_ |= other.bits_, *this; }
    constexpr Set& operator-=(Set other) { return bits_ &= ~other.bits_, *this; }
    constexpr Set operator+(Set other) const { return other += *this; }
    constexpr Set operator-(Set other) const { return Set{*this} -= other; }
    constexpr bool operator==(const Set&) const = default;

private:
    static constexpr std::uint32_t Bit(Enum value) { return 1u << static_cast<unsigned>(value); }

    std::uint32_t bits_ = 0;
};

}  // namespace kv
