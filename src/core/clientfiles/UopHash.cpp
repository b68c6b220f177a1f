/*
 * Computes the .uop name hash. The name is taken 12 bytes at a time as three little-endian words,
 * mixed after each full group while more than 12 bytes remain. The final 1 to 12 bytes are added
 * zero-padded and then finalised. An empty name skips Final and returns the seed in both halves.
 */
#include "clientfiles/UopHash.h"

namespace qmk {

namespace {

constexpr std::uint32_t Rot(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    a -= c; a ^= Rot(c, 4);  c += b;
    b -= a; b ^= Rot(a, 6);  a += c;
    c -= b; c ^= Rot(b, 8);  b += a;
    a -= c; a ^= Rot(c, 16); c += b;
    b -= a; b ^= Rot(a, 19); a += c;
    c -= b; c ^= Rot(b, 4);  b += a;
}

void Final(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    c ^= b; c -= Rot(b, 14);
    a ^= c; a -= Rot(c, 11);
    b ^= a; b -= Rot(a, 25);
    c ^= b; c -= Rot(b, 16);
    a ^= c; a -= Rot(c, 4);
    b ^= a; b -= Rot(a, 14);
    c ^= b; c -= Rot(b, 24);
}

std::uint32_t Word(const unsigned char* k, std::size_t n) {
    std::uint32_t w = 0;
    // Built byte by byte, so the result does not depend on the host's byte order; fewer than 4
    // bytes leave the high bytes zero.
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint32_t>(k[i]) << (8 * i);
    return w;
}

}  // namespace

std::uint64_t UopNameHash(std::string_view name) {
    const auto* k = reinterpret_cast<const unsigned char*>(name.data());
    std::size_t length = name.size();
    std::uint32_t a, b, c;
    a = b = c = 0xDEADBEEFu + static_cast<std::uint32_t>(length);  // both seeds are 0
    // The test is strictly greater, so a last group of exactly 12 bytes goes to Final, not to Mix.
    while (length > 12) {
        a += Word(k, 4);
        b += Word(k + 4, 4);
        c += Word(k + 8, 4);
        Mix(a, b, c);
        length -= 12;
        k += 12;
    }
    if (length > 0) {
        // The last 1-12 bytes, zero-padded, as the byte-wise tail of the reference code adds them.
        a += Word(k, std::min<std::size_t>(length, 4));
        if (length > 4) b += Word(k + 4, std::min<std::size_t>(length - 4, 4));
        if (length > 8) c += Word(k + 8, length - 8);
        Final(a, b, c);
    }
    return (static_cast<std::uint64_t>(b) << 32) | c;
}

}  // namespace qmk
