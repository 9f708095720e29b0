#pragma once

#include <cstdint>

namespace kelvane {

// An entity is nothing but its id; its data lives in the component arrays.
using Entity = std::uint32_t;

inline constexpr Entity MAX_ENTITIES = 10000;
// Stored in records that point at no entity; any id of 10000 or more is outside
// the id range.
inline constexpr Entity kNoEntity = 10001;

// Registration index of a component type; also its bit in a signature.
using ComponentType = std::uint8_t;
inline constexpr ComponentType MAX_COMPONENTS = 32;

// The set of component types an entity has (or a system requires), one bit per
// component type index.
class Signature {
public:
    constexpr Signature() = default;
    constexpr explicit Signature(std::uint32_t bits) : bits_(bits) {}

    constexpr void Set(ComponentType type) { bits_ |= Bit(type); }
    constexpr void Clear(ComponentType type) { bits_ &= ~Bit(type); }
    constexpr bool Test(ComponentType type) const { return (bits_ & Bit(type)) != 0; }
    constexpr void Reset() { bits_ = 0; }
    constexpr bool None() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }

    friend constexpr Signature operator&(Signature a, Signature b) {
        return Signature(a.bits_ & b.bits_);
    }
    friend constexpr Signature operator|(Signature a, Signature b) {
        return Signature(a.bits_ | b.bits_);
    }
    friend constexpr bool operator==(Signature, Signature) = default;

private:
    static constexpr std::uint32_t Bit(ComponentType type) { return std::uint32_t{1} << type; }

    std::uint32_t bits_ = 0;
};

}  // namespace kelvane
